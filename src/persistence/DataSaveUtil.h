#pragma once
// The local save trigger. Nothing is saved before the onboarding guide is finished; the message that
// carries the save belongs to a later layer, which sets it here at start-up.

#include <filesystem>
#include <functional>

namespace DataSaveUtil {

/// The save file: the persistent data folder's "Data.json".
std::filesystem::path DataPath();
/// Whether the save file exists.
bool HaveData();

/// Saves the record once the guide is finished: sends the save message, or saves straight away
/// while no message is set. Before the guide is finished does nothing.
void SaveLocalGameData();

/// Whether the guide is finished: the client record's `gMainTaskProgress == 1`, unless a test of its
/// own has been set.
bool HasGuide();
void SetGuideCheck(std::function<bool()> check);
/// Sends message 109 (`EVENT_GAME_REFREUSER`); empty to save straight through the data manager.
void SetSaveMessage(std::function<void()> send);

}  // namespace DataSaveUtil
