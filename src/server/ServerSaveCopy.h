#pragma once
// The server's copy of the client record, and the day reset. The copy is the save file's line (the
// record's JSON in the two-layer cipher text) sent with the save request, and fetched back on a
// device without a save file. Whenever a record is taken into use the day reset runs: on a new local
// calendar day the daily counters and the guide task are cleared and both copies are saved. A fetched
// copy that does not decipher or map is written to a side file in the data folder and the game goes
// on with its new record, as if the server had none. Only an answer that gets through can say that
// there is no copy: a failed fetch (no connection, an HTTP or server error, an unreadable answer)
// leaves the data unsettled and is asked again after a pause.
//
// One fetch is under way at a time: from its sending through the pause after a failure to the next
// sending, any further ask (the loading's time-out, say) is turned away. Once the record is settled
// ("DATA_KEY" is 1: a copy taken, none there, or the local save in use), nothing is fetched and a
// late answer changes nothing, so what the player has done since is never replaced. These belong to
// the static save utility, whose local half is in persistence/DataSaveUtil.h. Main thread only.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/UserData.h"

namespace DataSaveUtil {

/// Seconds of unscaled time between a failed fetch and the next.
inline constexpr float fetchAgainSeconds = 10;

/// The side file for an unreadable server copy; a number is added when the name is taken.
inline constexpr const char* unreadableCopyName = "ServerData.unreadable";

/// The copy's text for a record's JSON.
std::string ServerCopyText(std::string_view json);

/// What a fetch answer brought.
struct FetchedCopy {
    enum class Kind { None, Record, Unreadable } kind = Kind::None;
    std::optional<CUserData> record;  // with Record
    std::string text;                 // the copy's text, with Record and Unreadable
};
/// Reads the answer text of the fetch (the envelope, whose data record holds the copy as "gameData"):
/// None when it is empty, not an envelope, has no data record, or the record has no copy.
FetchedCopy ReadFetchAnswer(std::string_view answerText);
/// Writes an unreadable copy's text beside the save; the path, or none (logged) when that failed.
std::optional<std::filesystem::path> KeepUnreadableCopy(std::string_view text);

/// Uploads the record, once the guide is finished and while the game server is used.
void SaveGameData();
/// Fetches the record, unless it is settled, a fetch is already under way, or the game server is not
/// used (each logged but the last).
void GetGameData();
/// Whether a fetch is under way: sent and not answered, or failed and waiting to be sent again.
bool FetchUnderWay();
/// The fetch's answer (its text): takes the record, or goes on without one; after the record is
/// settled, changes nothing.
void OnFetchAnswer(std::string_view answerText);
/// The fetch failed: logged, nothing is settled, and the copy is asked for again after
/// fetchAgainSeconds. `serverMessage` is the server's refusal, shown as a tip unless the failure
/// before this one brought the same text.
void OnFetchFailed(std::string_view why, std::string_view serverMessage = {});
/// The upload's answer: logged.
void PostCallBack(std::string_view answerText);
/// After a fetched record: day reset, local save, settled.
void GetServerData();
/// When the server holds no usable record: day reset, settled.
void GetServerDataNull();

/// The day reset: on a new local day, the next-day hook, the sign-in flag, the guide task, both saves.
void ClearThatDayData();
/// True (and the stamp moved to now) when now is on another local calendar day than the stamp; an
/// absent or unreadable stamp counts as the epoch.
bool SetLoginTime();
void ClearGuideTask();

/// The daily tasks' move to the next day, set by the game row.
void SetNextDayHook(std::function<void()> hook);
/// How the copy travels: the save request with the copy's text, and the fetch, which must answer
/// through OnFetchAnswer or OnFetchFailed. New calls start with no fetch under way; a repeat that
/// the old ones were waiting for is dropped.
void SetServerCalls(std::function<void(std::string text)> save, std::function<void()> fetch);

}  // namespace DataSaveUtil
