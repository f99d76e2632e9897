#pragma once
// The bundle files this device holds and their versions. A file's version is kept in the player
// preference "v" + name, so it survives a restart; a file without a stored version takes its MD5.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Singletons.h"

class UFileInfo {
public:
    UFileInfo(std::string name, std::string version);
    const std::string& name() const { return _name; }
    const std::string& version() const { return _version; }
    /// Also stores it in the preference "v" + name.
    void SetVersion(std::string version);
    /// The stored version, or empty text.
    static std::string CachedVersion(std::string_view name);

private:
    std::string _name;
    std::string _version;
};

class HotFileManager : public NormalSingleton<HotFileManager> {
public:
    /// Replaces the entry of that name.
    void OnAddFile(std::string_view name, std::string version);
    void OnRemoveFile(std::string_view name);
    /// The known entry; otherwise, when the file lies in the bundle folder, a new entry with its
    /// stored version or MD5; else null.
    UFileInfo* OnGetFile(std::string_view name);
    /// Forgets every entry (tests).
    void Clear() { dFiles.clear(); }

private:
    static std::string Normalise(std::string_view name);
    std::map<std::string, std::unique_ptr<UFileInfo>, std::less<>> dFiles;
};
