#pragma once
// Where the hot update keeps its files and how it names them: the platform folder "/Res", the
// packaged folder's address, the bundle folder of the cache, a bundle's asset name, file digests, and
// the one check that keeps a name that came from a server or an archive inside its folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace HotUtil {

/// "/Res" on every platform.
std::string GetPlatformFolder();
/// The address of the packaged-data folder + "/" ("file:///…/share/milktea/"), unless a test or the
/// wiring set another base with SetBaseURL_Res.
std::string BaseURL_Res();
void SetBaseURL_Res(std::string url);
/// "file://" + the packaged-data folder, without a slash at the end.
std::string PackagedUrl();
/// The file stem of a resource name: after the last "/", then after the last "\", before the last ".".
std::string GetBundleName(std::string_view name);
/// The bundle folder: the data folder + "/Res" when Global::loadLocation is Cache, else empty text.
/// Each read logs the folder.
std::string ConfigSaveDir();
/// 32 lower-case hex digits of the file's MD5; throws std::runtime_error
/// "GetMD5HashFromFile() fail,error:" + the reason.
std::string GetMD5HashFromFile(const std::filesystem::path& fileName);

/// `folder` / `name` when that stays inside `folder`: none for a drive or a name that climbs out
/// through "..". A leading slash makes the name absolute (none) unless `rootedInFolder`, for the names
/// of version lists, which start with "/" below their folder ("/s/a.zip").
std::optional<std::filesystem::path> InsideFolder(const std::filesystem::path& folder, std::string_view name,
                                                  bool rootedInFolder = true);

}  // namespace HotUtil
