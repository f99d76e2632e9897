#pragma once
// Typed storing and reading of described records through BinaryData. It brings in the JSON mapper,
// so only source files include it.

#include <optional>

#include <boost/core/demangle.hpp>

#include "model/Json.h"
#include "persistence/BinaryData.h"

namespace BinaryData {

template <class T>
bool SaveData(const std::filesystem::path& path, const T& record) {
    return SaveRecord(path, boost::core::demangle(typeid(T).name()), JsonReaderUtil::DataToJson(record));
}

template <class T>
std::optional<T> ReadData(const std::filesystem::path& path) {
    const auto text = ReadRecord(path, boost::core::demangle(typeid(T).name()));
    if (!text) return std::nullopt;
    return JsonReaderUtil::JsonToData<T>(*text);
}

}  // namespace BinaryData
