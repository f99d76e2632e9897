#pragma once
// The renewal prompt, "UI/TIP_UI/PromptRefreshView": tells the player which day buckets of the
// treasure bowl were renewed and that their old pieces became starting pieces (2, 4, 8 or 20 by
// bucket). Its follow-up, if any, runs when it closes. Message 117 opens it with a record too.

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/chips/PRefreshData.h"
#include "framework/MessageManager.h"
#include "ui/ViewBase.h"

namespace engine {
class Text;
}

class PromptRefreshView : public ViewBase {
public:
    static constexpr std::string_view PATH = "UI/TIP_UI/PromptRefreshView";

    /// The prompt's text for renewed buckets; bucket names that the table lacks are left out. Empty
    /// when no name is left.
    static std::string Message(const std::vector<std::string>& buckets);
    /// The starting pieces of a bucket, or none for a name outside the table.
    static std::optional<std::string> StartingPieces(const std::string& bucket);

    /// Message 117: opens the prompt with the record it carries.
    static void PReCallBack(const MsgArgs& args);

protected:
    void InitChild() override;
    void Show(const std::any& data) override;
    void Hide(const std::any& data) override;

private:
    void Fill(const PRefreshData& data);

    engine::Ref<engine::Text> msg;
    std::string neutralText;  // the template's text, for a record that names no known bucket
    std::optional<PRefreshData> pRefreshData;
    bool showTurn = false;
};
