#pragma once
// The renewal prompt's record: which day buckets were renewed, and what to do once the player has
// read it (open the piece wheel, when the prompt came from a reward).

#include <functional>
#include <string>
#include <vector>

struct PRefreshData {
    std::vector<std::string> strs;  // renewed bucket names ("3day" .. "30day")
    std::function<void()> actionP;  // the follow-up, or nothing
    bool showTurn = false;          // run the follow-up when the prompt closes
};
