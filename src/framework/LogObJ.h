#pragma once
// Writes every described field of a record to the log, one line each, in the Debug build mode only.
// Fields whose names mark a secret are masked. Kept apart from ExtendUtil.h so that the common header
// does not pull in the description machinery.

#include <string>
#include <type_traits>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <fmt/format.h>

#include "framework/DebugExtend.h"
#include "framework/Global.h"
#include "framework/LogMask.h"

namespace ExtendUtil {

template <class T>
void LogObJ(const T& obj) {
    if (Global::DevolopType != static_cast<int>(DevelopType::Debug)) return;
    using Members = boost::describe::describe_members<T, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Members>([&](auto member) {
        const auto& value = obj.*member.pointer;
        std::string text = "{...}";
        if constexpr (fmt::is_formattable<std::remove_cvref_t<decltype(value)>>::value)
            text = fmt::format("{}", value);
        if (LogMask::IsSensitiveName(member.name)) text = LogMask::Mask(text);
        DebugExtend::LogI(fmt::format("FieldName:{0} ***  FieldValue:{1}", member.name, text),
                          "Log Object::  ");
    });
}

}  // namespace ExtendUtil
