#include "engine/platform/DataPaths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr mode_t privateFolderMode = 0700;
constexpr char lockFileName[] = ".lock";

struct Folders {
    std::mutex mutex;
    std::optional<std::filesystem::path> data;
    bool dataPrivate = false;  // the data folder has been made owner-only since it was chosen
    std::optional<std::filesystem::path> packaged;
    std::optional<std::filesystem::path> cache;
};

Folders& State() {
    static Folders folders;
    return folders;
}

/// Creates the folder and its parents; the last level gets owner-only access.
void MakePrivateFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), failure);
    if (::mkdir(folder.c_str(), privateFolderMode) != 0 && errno != EEXIST) {
        LogError("Cannot create the folder {}: {}", folder.string(), std::strerror(errno));
    }
}

std::filesystem::path EnvironmentFolder(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] != '/') return {};
    return value;
}

}  // namespace

std::filesystem::path DataPaths::DefaultData() {
    if (auto xdg = EnvironmentFolder("XDG_DATA_HOME"); !xdg.empty()) return xdg / "milktea";
    if (auto home = EnvironmentFolder("HOME"); !home.empty()) return home / ".local/share/milktea";
    return std::filesystem::temp_directory_path() / "milktea";
}

void DataPaths::SetData(std::filesystem::path folder) {
    Folders& state = State();
    const std::lock_guard lock(state.mutex);
    state.data = std::filesystem::absolute(folder).lexically_normal();
    state.dataPrivate = false;
    state.cache.reset();
}

namespace {

/// The data folder, chosen and made owner-only on first use; the caller holds the lock.
const std::filesystem::path& ChosenData(Folders& state) {
    if (!state.data) state.data = DataPaths::DefaultData();
    if (!state.dataPrivate) {
        // A folder made beforehand (a --data-dir made with the usual 0755) becomes owner-only too; once,
        // so that a player who opens it up on purpose is not overruled on every access.
        MakePrivateFolder(*state.data);
        if (std::filesystem::is_directory(*state.data) &&
            ::chmod(state.data->c_str(), privateFolderMode) != 0)
            LogError("Cannot make the folder {} private: {}", state.data->string(), std::strerror(errno));
        state.dataPrivate = true;
    }
    return *state.data;
}

}  // namespace

const std::filesystem::path& DataPaths::Data() {
    Folders& state = State();
    const std::lock_guard lock(state.mutex);
    return ChosenData(state);
}

const std::filesystem::path& DataPaths::Cache() {
    Folders& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.cache) {
        state.cache = ChosenData(state) / "cache";
        MakePrivateFolder(*state.cache);
    }
    return *state.cache;
}

const std::filesystem::path& DataPaths::Packaged() {
    Folders& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.packaged) {
        std::error_code failure;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
        if (failure) LogError("Cannot find the program's own folder: {}", failure.message());
        state.packaged = (program.parent_path() / "../share/milktea").lexically_normal();
    }
    return *state.packaged;
}

void DataPaths::SetPackaged(std::filesystem::path folder) {
    Folders& state = State();
    const std::lock_guard lock(state.mutex);
    state.packaged = std::move(folder);
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    MakePrivateFolder(folder);
    const std::filesystem::path file = folder / lockFileName;
    // Close-on-exec, so that a browser started by the game does not keep the folder locked after it.
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = fmt::format("cannot open the lock file {}: {}", file.string(), std::strerror(errno));
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error =
            errno == EWOULDBLOCK
                ? fmt::format("the data folder {} is in use by another copy of the game", folder.string())
                : fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(errno));
        ::close(fd);
        fd = -1;
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace engine
