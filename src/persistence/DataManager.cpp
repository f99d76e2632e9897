/*
 * Saves and reads the player's client record and offers small stored values. Messages on the bus
 * call the save methods, which get the record as JSON through the replaceable functions in
 * `record` and hand it to `data` for the file at DataSaveUtil::DataPath(). The value methods and
 * SimSaveData go to engine::Prefs instead and do not touch that file.
 */
#include "persistence/DataManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "framework/Global.h"
#include "framework/MessageManager.h"
#include "model/Json.h"
#include "model/ServerValue.h"
#include "persistence/DataSaveUtil.h"

// The first call builds the manager and registers its listeners, so a save message sent before
// that call does not reach it.
DataManager& DataManager::Instance() {
    static DataManager manager;
    return manager;
}

DataManager::DataManager() {
    // By default the record is the client record of the player's data in Global.
    record.toJson = [] { return JsonReaderUtil::DataToJson(Global::userData.cUserData); };
    // Changes the record in memory only. It is the same object `toJson` reads, so the next save
    // carries the new progress.
    record.setTaskProgress = [](std::string progress) {
        Global::userData.cUserData.TaskProgress = std::move(progress);
    };
    // The save messages reach the manager from the moment it exists.
    MessageManager& bus = *MessageManager::Inst();
    bus.AddListener(EventMsgID::EVENT_GAME_REFREUSER,
                    MsgHandler(this, 109, [this](const MsgArgs&) { SaveUserData(); }));
    bus.AddListener(EventMsgID::EVENT_GAME_REFRETASK, MsgHandler(this, 107, [this](const MsgArgs& args) {
                        // The pointer form of any_cast gives null unless the argument is exactly a
                        // float, so a message carrying an int or a double, or nothing, is ignored
                        // without a save.
                        const float* progress = args.empty() ? nullptr : std::any_cast<float>(&args[0]);
                        if (progress) SaveTaskData(*progress);
                    }));
    bus.AddListener(EventMsgID::EVENT_GAME_REFRETASKDATA,
                    MsgHandler(this, 113, [this](const MsgArgs&) { SaveTaskProgress(); }));
}

int DataManager::GetGrowTime(const std::string& id) {
    const auto found = Global::gameConfig.cGrowTime.find(id);
    // An unknown id gives -1, which callers must test for before using the result as a time.
    return found == Global::gameConfig.cGrowTime.end() ? -1 : ExtendUtil::ToInt(found->second);
}

std::optional<CUserData> DataManager::ReadUserData() {
    const auto text = data.ReadData(DataSaveUtil::DataPath());
    // No readable file and a text that is no record both end as none; only the second case is
    // logged and set aside here.
    if (!text) return std::nullopt;
    auto read = JsonReaderUtil::JsonToData<CUserData>(*text);
    if (!read) {
        // Deciphered but not a record: kept aside like any unreadable save, never overwritten.
        engine::LogError("The save file holds no client record");
        data.SetAside(DataSaveUtil::DataPath());
    }
    return read;
}

SaveOutcome DataManager::SaveUserData() {
    // Calling an empty std::function would throw, so a record without a source is reported as a
    // failed save and nothing is written.
    if (!record.toJson) return SaveOutcome::Failed;
    return data.SaveData(DataSaveUtil::DataPath(), record.toJson());
}

void DataManager::SaveTaskData(float progress) {
    // Set before saving, because the save serialises the record as it stands. Two decimals are
    // kept, so 0.456 is stored as "0.46".
    if (record.setTaskProgress) record.setTaskProgress(fmt::format("{:.2f}", progress));
    SaveAllData();
}

void DataManager::SaveAllData() {
    // SaveUserData itself has no such condition, so a direct call saves regardless. While HasGuide
    // is false, progress set by SaveTaskData stays in memory until a later save. The outcome of
    // the save is dropped here.
    if (DataSaveUtil::HasGuide()) SaveUserData();
}

int DataManager::GetIntValue(std::string_view key, int defaultValue) {
    // Goes straight to the preferences with no copy held in the manager, so these value methods
    // work without its instance.
    return engine::Prefs::Get<int>(key, defaultValue);
}
float DataManager::GetFloatValue(std::string_view key, float defaultValue) {
    return engine::Prefs::Get<float>(key, defaultValue);
}
std::string DataManager::GetStringValue(std::string_view key, std::string_view defaultValue) {
    return engine::Prefs::Get<std::string>(key, std::string(defaultValue));
}
void DataManager::SaveIntValue(std::string_view key, int value) {
    engine::Prefs::Set<int>(key, value);
}
void DataManager::SaveFloatValue(std::string_view key, float value) {
    engine::Prefs::Set<float>(key, value);
}
void DataManager::SaveStringValue(std::string_view key, std::string_view value) {
    engine::Prefs::Set<std::string>(key, std::string(value));
}

namespace SimSaveData {
// Each getter reads the preferences afresh and gives 0 until something is stored. The key texts
// tie getter and setter together, and renaming one would make values already stored read as 0.
int Red() {
    return DataManager::GetIntValue("simRed", 0);
}
void SetRed(int value) {
    DataManager::SaveIntValue("simRed", value);
}
int Exp() {
    return DataManager::GetIntValue("simExp", 0);
}
void SetExp(int value) {
    DataManager::SaveIntValue("simExp", value);
}
int Diamond() {
    return DataManager::GetIntValue("simDiamond", 0);
}
void SetDiamond(int value) {
    DataManager::SaveIntValue("simDiamond", value);
}
float TJHC() {
    return DataManager::GetFloatValue("simTJHC", 0);
}
void SetTJHC(float value) {
    DataManager::SaveFloatValue("simTJHC", value);
}
}  // namespace SimSaveData
