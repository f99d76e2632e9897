#pragma once
// Reads the hot-fix assembly's bytes from where the boot says: the packaged folder, the cached copy
// that an update package brought ("/Res/quill/HotQuill.bytes"), or the update server. A failed read
// is logged and leaves the bytes empty, which the interpreter host then refuses.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"

class DllUpdateCheck {
public:
    static constexpr const char* dllPath = "/HotQuill.bytes";
    static constexpr const char* dllPDBPath = "/HotQuill.pdb";  // nothing reads it

    /// The address the assembly is read from, by Global::loadLocation and HotUpdateSetting::needUpdate.
    static std::string Address();
    /// The cache's address: the cached copy when it exists, else the update server's.
    static std::string LoadCache();
    /// Reads the bytes into Dll.
    engine::Task<> LoadHotFixAssembly();

    const std::vector<std::uint8_t>& Dll() const { return dll; }
    const std::optional<std::vector<std::uint8_t>>& Pdb() const { return pdb; }

private:
    std::vector<std::uint8_t> dll;
    std::optional<std::vector<std::uint8_t>> pdb;  // the hot path never sets it
};
