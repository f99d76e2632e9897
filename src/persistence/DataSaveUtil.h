#pragma once
// The local save trigger. Nothing is saved before the onboarding guide is finished.

#include <filesystem>
#include <functional>

namespace DataSaveUtil {

/// The save file: the persistent data folder's "Data.json".
std::filesystem::path DataPath();
/// Whether the save file exists.
bool HaveData();

/// Saves the record once the guide is finished, by sending message 109 (`EVENT_GAME_REFREUSER`) with no
/// arguments. Before the guide is finished does nothing.
void SaveLocalGameData();

/// Whether the guide is finished: the client record's `gMainTaskProgress == 1`, unless a test of its
/// own has been set.
bool HasGuide();
void SetGuideCheck(std::function<bool()> check);

}  // namespace DataSaveUtil
