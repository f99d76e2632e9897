#pragma once
// The switches of the bundle area: whether bundles are in use (set at launch from the load type; the
// bundle download chain reads it), the bundle version text, and two developer switches.

#include <string>

namespace HotEnvironment {

inline bool UseAB = false;
inline std::string BundleVersion;  // nothing reads it yet
/// True inside an editor build; this desktop build is none.
inline constexpr bool IsEditor = false;
/// The player preference "USE_LOCAL_CDN" exists and is 1.
bool bUsingLocalCDN();

}  // namespace HotEnvironment
