#pragma once
// Reads one resource package (a packaged or "file://" address, or a web address) and unpacks it into
// the data folder, reporting progress once a frame. A package that cannot be read or that fails to
// unpack is logged and reported through `onFailure`, never as a success; either way the task ends and
// the boot goes on with what it has. Packages travel unsigned, so only their "Res/" entries are
// taken: a forged one cannot overwrite the save or the preferences.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/task/Task.h"

namespace PackageUpdate {

/// The one top folder a package's entries may lie in; other entries are skipped.
inline constexpr const char* packageFolder = "Res/";

using Complete = std::function<void()>;
using Progress = std::function<void(float fraction, std::int64_t size)>;
using Failure = std::function<void(const std::string& reason)>;

/// Logs the check and runs Run. True when the package was unpacked whole.
engine::Task<bool> Start(Complete onComplete, Progress onProgress, std::string name, Failure onFailure = {});
/// Reads `path` and unpacks it; `onComplete` runs once after a whole unpacking, `onFailure` once
/// otherwise.
engine::Task<bool> Run(Complete onComplete, Progress onProgress, std::string path, Failure onFailure = {});

}  // namespace PackageUpdate
