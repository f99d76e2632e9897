#pragma once
// Keeps the player's save: the save backend, the handlers of the save messages and the wrappers over
// the player's preferences. The record is the client record in Global; tests can bind another.

#include <functional>
#include <string>
#include <string_view>

#include "model/UserData.h"
#include "persistence/JsonSaveData.h"

/// Preference keys.
namespace KEYS {
inline constexpr const char* VolumeSound_KEY = "VolumeSound_KEY";
inline constexpr const char* VolumeMusic_KEY = "VolumeMusic_KEY";
inline constexpr const char* DATA_KEY = "DATA_KEY";  // 1 once the saved data is settled with the server
inline constexpr const char* SMRZ_KEY = "SMRZ_KEY";  // real-name check (ShiMing RenZheng)
}  // namespace KEYS

/// Keys of stored data.
namespace DataKeys {
inline constexpr const char* AUDIO_NAME = "Name";
inline constexpr const char* AUDIO_Volume = "Volume";
inline constexpr const char* TASK_PROGRESS = "TASKPROGRESS";
inline constexpr const char* PERMISSION = "ANDROIDPERMISSION";
inline constexpr const char* GETAP = "ANDROIDPERMISSIONGETTIME";
inline constexpr const char* GETPriv = "GETPriv";
}  // namespace DataKeys

class DataManager {
public:
    /// How the manager reaches the client record (`Global.userData.cUserData`).
    struct Record {
        std::function<std::string()> toJson;               // the record as JSON
        std::function<void(std::string)> setTaskProgress;  // sets its `TaskProgress`
    };

    static DataManager& Instance();
    DataManager();

    /// The client record in the save file; none (after an error line) when there is none or it cannot
    /// be read, in which case the file has been set aside.
    std::optional<CUserData> ReadUserData();

    JsonSaveData& Data() { return data; }
    void Bind(Record bound) { record = std::move(bound); }

    /// Message 109: writes the record to the save file, with no guide test of its own.
    SaveOutcome SaveUserData();
    /// Message 107: the record's task progress becomes `progress` with two decimals, then SaveAllData.
    void SaveTaskData(float progress);
    /// Message 113: SaveAllData.
    void SaveTaskProgress() { SaveAllData(); }
    /// Writes the record once the guide is finished; before that does nothing.
    void SaveAllData();

    /// The player's preferences; a missing entry gives the default.
    static int GetIntValue(std::string_view key, int defaultValue = 0);
    static float GetFloatValue(std::string_view key, float defaultValue = 0);
    static std::string GetStringValue(std::string_view key, std::string_view defaultValue = {});
    static void SaveIntValue(std::string_view key, int value);
    static void SaveFloatValue(std::string_view key, float value);
    static void SaveStringValue(std::string_view key, std::string_view value);
    /// The server's growth time for an id, or -1 when it sends none.
    static int GetGrowTime(const std::string& id);

private:
    JsonSaveData data;
    Record record;
};

/// Offline mirrors of the currencies, kept in preferences in the offline develop type.
namespace SimSaveData {
int Red();
void SetRed(int value);
int Exp();
void SetExp(int value);
int Diamond();
void SetDiamond(int value);
float TJHC();  // a balance with fractions (TiJiao HuanCun)
void SetTJHC(float value);
}  // namespace SimSaveData
