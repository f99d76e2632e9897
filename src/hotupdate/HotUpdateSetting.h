#pragma once
// What the hot path knows about versions: the update server's address, the whole-package setting
// ("hotSetting.txt": version, package name, size) on this device and on the server, and the per-file
// version lists ("versions.txt"). Also the folders under the data folder where these files live.
// One instance is held in Global::hotUpdateSetting, made by the boot.

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

/// The update server's address; always ends with "/".
struct Setting {
    std::string remoteUri;
};
BOOST_DESCRIBE_STRUCT(Setting, (), (remoteUri))

/// The whole-package setting. A fresh record's version differs from every real one, so a device
/// without a setting file takes the server's package.
struct ResUpdateZip {
    std::string version = "adasdafffag";  // compared as text, case-sensitive
    std::string name = "Res";             // the package's file name without ".zip"
    std::string size = "0";               // the package's size in bytes, decimal
};
BOOST_DESCRIBE_STRUCT(ResUpdateZip, (), (version, name, size))

/// One entry of a per-file version list.
struct VerConfig {
    std::string name;  // below the remote address and below the data folder's "/Res", from "/"
    std::string ver;
    std::string length;  // bytes, decimal
};
BOOST_DESCRIBE_STRUCT(VerConfig, (), (name, ver, length))

struct VerLocalConfig {
    std::vector<VerConfig> verLocalConfigs;
    float versionLocalConfig = 0;  // nothing reads it
};

struct HotUpdateSetting {
    /// The data folder + "/Res".
    static std::string localDir();
    /// localDir + "/net": the downloaded copy of the server's setting, deleted when the game quits.
    static std::string netResDir();
    /// localDir + "/quill": the cached hot-fix assembly.
    static std::string dllLocalResDir();
    /// localDir + "/s": the local setting and the downloaded packages.
    static std::string localSettingDir();

    Setting setting;
    std::vector<VerConfig> verNetConfigs;
    float versionNetConfig = 0;  // nothing uses it
    VerLocalConfig verLocalConfig;
    ResUpdateZip resLocalUpdateZipConfig;
    ResUpdateZip resNetUpdateZipConfig;

    /// Set by the boot before anything reads it: the assembly comes from the cache or the server.
    static inline bool needUpdate = false;
};
