#pragma once
// Tagged log lines, "TAG::{0}: {1}", and plain forwards to the Log front end.

#include <string_view>

#include <fmt/format.h>

#include "framework/Log.h"

namespace DebugExtend {

inline void LogI(std::string_view message, std::string_view tag) {
    if (Log::IsLog()) Log::I(fmt::format("TAG::{0}: {1}", tag, message));
}
inline void LogE(std::string_view message, std::string_view tag) {
    Log::E(fmt::format("TAG::{0}: {1}", tag, message));
}
inline void LogW(std::string_view message) {
    Log::W(message);
}
inline void LogFormat(std::string_view text) {
    Log::I(text);
}
template <class A, class... Args>
void LogFormat(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    Log::I(format, std::forward<A>(a), std::forward<Args>(args)...);
}
template <class A, class... Args>
void LogErrorFormat(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    Log::E(format, std::forward<A>(a), std::forward<Args>(args)...);
}
template <class A, class... Args>
void LogWarningFormat(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    Log::W(format, std::forward<A>(a), std::forward<Args>(args)...);
}
inline void LogError(std::string_view text) {
    Log::E(text);
}
inline void LogWarning(std::string_view text) {
    Log::W(text);
}

}  // namespace DebugExtend
