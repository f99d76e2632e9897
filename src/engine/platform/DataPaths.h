#pragma once
// Where the game keeps things: the persistent data folder (preferences, saves, downloads), the
// read-only packaged data baked beside the program, and a cache for throw-away files. Plus the lock
// that keeps a second copy of the game away from a data folder that is in use.

#include <filesystem>
#include <string>

namespace engine {

namespace DataPaths {

/// Chooses the persistent data folder (from --data-dir); call before anything reads it.
void SetData(std::filesystem::path folder);
/// The persistent data folder: the chosen one, else $XDG_DATA_HOME/milktea, else ~/.local/share/milktea.
/// Created on first use, and set to mode 0700 then even when it existed; a failure is logged.
const std::filesystem::path& Data();
/// The baked assets and configuration: `<folder of the program>/../share/milktea`, whatever the
/// working directory.
const std::filesystem::path& Packaged();
/// Overrides the packaged folder (tools that bake into another place).
void SetPackaged(std::filesystem::path folder);
/// A cache for files that may vanish between runs: `cache/` inside the data folder, created 0700.
const std::filesystem::path& Cache();

/// The default data folder from the environment, without creating it.
std::filesystem::path DefaultData();

}  // namespace DataPaths

/// Holds an exclusive lock on a data folder while it lives. The lock is a `flock` on a file in the
/// folder, so it goes with the process however that ends.
class DataFolderLock {
public:
    /// Tries to take the lock on `folder` (creating the folder and the lock file if need be).
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    bool Held() const { return fd >= 0; }
    /// One line for the player when the lock is not held, such as another copy using the folder.
    const std::string& Error() const { return error; }

private:
    int fd = -1;
    std::string error;
};

}  // namespace engine
