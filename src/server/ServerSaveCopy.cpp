#include "server/ServerSaveCopy.h"

#include <utility>

#include <fmt/format.h>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataPaths.h"
#include "framework/Global.h"
#include "framework/Log.h"
#include "framework/TimeUtil.h"
#include "framework/Wiring.h"
#include "model/AccountRecords.h"
#include "model/Json.h"
#include "persistence/DataManager.h"
#include "persistence/DataSaveUtil.h"
#include "persistence/JsonSaveData.h"
#include "server/DataBaseAll.h"

namespace DataSaveUtil {
namespace {

std::function<void()> nextDayHook;
const bool wired = Wiring::DeclareSlot("DataSaveUtil.nextDay", nextDayHook);
std::function<void(std::string)> saveCall;
std::function<void()> fetchCall;

void Settled() {
    DataManager::SaveIntValue(KEYS::DATA_KEY, 1);
}

}  // namespace

std::string ServerCopyText(std::string_view json) {
    return JsonSaveData::Seal(json);
}

FetchedCopy ReadFetchAnswer(std::string_view answerText) {
    FetchedCopy fetched;
    if (answerText.empty()) return fetched;
    // The copy is the "gameData" member of the envelope's data record.
    const std::optional<DataBaseAll> envelope = ReaderOf<GUserData>().read(answerText);
    if (!envelope || !envelope->data || envelope->dataType != typeid(GUserData)) return fetched;
    fetched.text = ExtendUtil::ToSelfString(static_cast<const GUserData&>(*envelope->data).gameData);
    if (fetched.text.empty()) return fetched;
    Log::E(fmt::format("返回的用户数据  {}", answerText));
    fetched.kind = FetchedCopy::Kind::Unreadable;
    const std::optional<std::string> json = JsonSaveData::Open(fetched.text);
    if (!json) return fetched;
    Log::E("返回的用户数据解密后  " + *json);
    fetched.record = JsonReaderUtil::JsonToData<CUserData>(*json);
    if (fetched.record) fetched.kind = FetchedCopy::Kind::Record;
    return fetched;
}

std::optional<std::filesystem::path> KeepUnreadableCopy(std::string_view text) {
    const std::filesystem::path base = engine::DataPaths::Data() / unreadableCopyName;
    std::filesystem::path path = base;
    std::error_code code;
    for (int number = 1; std::filesystem::exists(path, code); ++number) {
        path = base;
        path += "." + std::to_string(number);
    }
    std::string error;
    if (!engine::WriteFileAtomically(path, text, &error)) {
        Log::E(fmt::format("the unreadable server copy could not be kept: {}", error));
        return std::nullopt;
    }
    return path;
}

void SaveGameData() {
    if (!Global::RequestWeb() || !HasGuide()) return;
    const std::string json = JsonReaderUtil::DataToJson(Global::userData.cUserData);
    Log::E("存数据   " + json);
    std::string text = ServerCopyText(json);
    if (saveCall)
        saveCall(std::move(text));
    else
        Log::W("the server copy has no way to the server yet");
}

void GetGameData() {
    if (!Global::RequestWeb()) return;
    if (fetchCall)
        fetchCall();
    else
        Log::W("the server copy has no way to the server yet");
}

void OnFetchAnswer(std::string_view answerText) {
    FetchedCopy fetched = ReadFetchAnswer(answerText);
    switch (fetched.kind) {
        case FetchedCopy::Kind::None: GetServerDataNull(); return;
        case FetchedCopy::Kind::Unreadable:
            // Kept for a later look; the player goes on with the new record rather than waiting forever.
            Log::E("the server copy does not decipher or map to a record; it is kept aside");
            KeepUnreadableCopy(fetched.text);
            GetServerDataNull();
            return;
        case FetchedCopy::Kind::Record:
            Global::userData.cUserData = std::move(*fetched.record);
            GetServerData();
            return;
    }
}

void OnFetchFailed(std::string_view why) {
    // A fault is no answer: taking it for "no copy" would start a new record that later overwrites the
    // player's real copy on the server. The data stays unsettled until a fetch gets through.
    Log::E(fmt::format("the server copy could not be fetched ({}); asked again in {} s", why,
                       fetchAgainSeconds));
}

void PostCallBack(std::string_view answerText) {
    Log::I(fmt::format("存储数据返回：{}", answerText));
}

void GetServerData() {
    ClearThatDayData();
    SaveLocalGameData();
    Settled();
}

void GetServerDataNull() {
    ClearThatDayData();
    Settled();
}

void ClearThatDayData() {
    if (!SetLoginTime()) return;
    nextDayHook();
    Global::userData.cUserData.todayLogined = 0;
    ClearGuideTask();
    SaveGameData();
    SaveLocalGameData();
}

bool SetLoginTime() {
    CUserData& record = Global::userData.cUserData;
    const TimeUtil::DateTime now = TimeUtil::Now();
    TimeUtil::DateTime last{};  // the epoch: an absent stamp
    if (record.LoginTime) {
        try {
            last = TimeUtil::StampToDateTime(*record.LoginTime);
        } catch (const std::invalid_argument&) {
            Log::W(fmt::format("day stamp \"{}\" is not a number; taken as never", *record.LoginTime));
        }
    }
    if (TimeUtil::IsOneDay(now, last)) return false;
    Log::I("清理当天数据");
    record.LoginTime = std::to_string(TimeUtil::GetTimeStamp(now));
    return true;
}

void ClearGuideTask() {
    CUserData& record = Global::userData.cUserData;
    record.GuideTaskType = -1;
    record.hasDoneAmount = 0;
    record.CompleteAmount = 0;
    record.hasSpecialClick = 0;
}

void SetNextDayHook(std::function<void()> hook) {
    nextDayHook = std::move(hook);
}

void SetServerCalls(std::function<void(std::string)> save, std::function<void()> fetch) {
    saveCall = std::move(save);
    fetchCall = std::move(fetch);
}

}  // namespace DataSaveUtil
