#pragma once
// The server-configured walk through feature screens after the onboarding guide. The list comes with
// the game configuration (cOpenUI); when the game scene starts, when the guide ends and when a listed
// screen that asks for it closes (ViewBase's AutoNextOpenView), OpenView opens the entry at the current place
// and moves on. An entry opens once when first reached, or only when its conditions on the player's data
// hold. The list is taken once a run and its state lives in memory only: the server's list decides afresh
// next run.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "model/GameConfigSheet.h"
#include "model/ServerValue.h"

namespace ComingAutoOpenViewUtil {

/// Takes the list as the game configuration carries it (cOpenUI): with the launch record's
/// LoadOpenUIData set, its enciphered text (InitConfigFromServerText); otherwise the list object. A
/// value of the other form, or one that does not read, is logged with the reason and nothing is taken,
/// so no screen opens by itself this run.
void InitConfigFromServerData(const ServerValue& serverViewData);
/// Takes the parsed list (once a run; later calls only log the value).
void InitConfigFromServerData(const ViewParamsList& serverViewData);
/// Takes the list as enciphered text: DES with the layer key, then AES with the data key (each only
/// while the table switch Global::LoadEncryptionData is on), then JSON. Logs why and takes nothing
/// when a layer does not open or the text is not the list.
void InitConfigFromServerText(std::string_view serverViewText);

/// Opens the current entry according to its status and moves on; refuses (with a log line) before
/// the guide is finished, before the list is taken, or past the end.
void OpenView();

/// Forgets the recorded entry of a path.
void RemoveViewDic(std::string_view viewPath);
/// The index of the first entry with that path among all entries but the last; -1 when none.
int GetViewIndex(std::string_view viewPath);

/// The entry to be opened next; it never passes the last entry.
int ViewIndex();
bool IsInit();
/// The list as taken.
const ViewParamsList& ViewArray();
/// The recorded entry of a path (the first entry of that path), or null.
const ViewParams* RecordedEntry(std::string_view viewPath);
/// Forgets the list and its state (tests).
void Reset();
/// Replaces the open, which is the view manager's ShowView with no data (tests watch the order);
/// empty restores it.
void SetOpener(std::function<void(const std::string& viewPath)> opener);

}  // namespace ComingAutoOpenViewUtil
