#pragma once
// The JSON mapper that every record goes through: the save file, the configuration tables, the launch
// record and every server answer. A record is a plain struct described with BOOST_DESCRIBE_STRUCT; its
// members map by name, written in declaration order (inherited members first). A member that should
// not travel in JSON is left out of the description.
//
// Forms: bool, integers and floating point as JSON booleans and numbers; std::string as a string;
// an enumeration as its number (reading also takes a value name, so hand-written files may say
// "NoNet"); std::optional as its value or null; std::vector as a list (a PresentList also notes that
// the JSON had one); std::map<std::string, T> as an
// object; ServerValue as whatever it holds; glm::vec3 as [x, y, z]; a described record as an object.
//
// Reading is lenient, so that a server that adds, drops or retypes a member breaks nothing else; a
// member keeps what a new record has unless the JSON gives a value of its form:
//   member missing from the JSON         keeps the value of a new record
//   JSON member the record lacks         skipped
//   null                                 keeps the value of a new record; an optional becomes empty
//   wrong kind (text for an int, ...)    keeps the value of a new record; the other members still map
//   number out of range, or a fraction   keeps the value of a new record (5.0 still reads as 5)
//   for an integer
//   list or map element of a wrong kind  that element takes the value of a new element
// Only text that is not JSON at all, or JSON null, or a record given something other than an object
// yields no record.
//
// This header pulls in the JSON library: include it only from .cpp files and narrow headers.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "model/PresentList.h"
#include "model/ServerValue.h"

namespace JsonReaderUtil {

using Json = nlohmann::ordered_json;

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsPresentList : std::false_type {};
template <class T>
struct IsPresentList<PresentList<T>> : std::true_type {};
template <class T>
struct IsTextMap : std::false_type {};
template <class T, class C, class A>
struct IsTextMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
constexpr bool isRecord = boost::describe::has_describe_members<T>::value;

template <class T>
using RecordMembers =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

void ReadValue(const Json& json, ServerValue& target);
Json WriteValue(const ServerValue& value);
Json WriteFloat(float number);      // by its shortest digits, so 0.1f is written as 0.1
Json Parse(std::string_view text);  // discarded when the text is not JSON
std::string Dump(const Json& json);

/// Reads a whole number in I's range; false (target untouched) for anything else.
template <class I>
bool ReadInteger(const Json& json, I& target) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (!std::in_range<I>(number)) return false;
        target = static_cast<I>(number);
    } else if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (!std::in_range<I>(number)) return false;
        target = static_cast<I>(number);
    } else if (json.is_number_float()) {
        // A whole number sent with a decimal point ("5.0") still reads; a fraction does not.
        const double number = json.get<double>();
        const double end = std::ldexp(1.0, std::numeric_limits<I>::digits);  // first value past the range
        const double start = std::is_signed_v<I> ? -end : 0.0;
        if (number != std::trunc(number) || number < start || number >= end) return false;
        target = static_cast<I>(number);
    } else {
        return false;
    }
    return true;
}

/// An enumeration from its number (any number in range, as the language allows) or its value name.
template <class E>
bool ReadEnum(const Json& json, E& target) {
    if (std::underlying_type_t<E> number{}; ReadInteger(json, number)) {
        target = static_cast<E>(number);
        return true;
    }
    bool found = false;
    if constexpr (boost::describe::has_describe_enumerators<E>::value) {
        if (!json.is_string()) return false;
        const auto& name = json.get_ref<const std::string&>();
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
            if (!found && name == d.name) {
                target = d.value;
                found = true;
            }
        });
    }
    return found;
}

/// Reads json into target when it has the target's form; false, with target untouched, when not.
template <class T>
bool Read(const Json& json, T& target) {
    if constexpr (std::is_same_v<T, ServerValue>) {
        ReadValue(json, target);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            target.reset();
            return true;
        }
        typename T::value_type value{};
        if (!Read(json, value)) return false;
        target = std::move(value);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        target = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum(json, target);
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, target);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return false;
        const double number = json.get<double>();
        if (!std::is_same_v<T, double> && std::abs(number) > std::numeric_limits<float>::max()) return false;
        target = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        target = json.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        if (!json.is_array() || json.size() != 3) return false;
        glm::vec3 vector = target;
        for (int i = 0; i < 3; ++i)
            if (!Read(json[static_cast<std::size_t>(i)], vector[i])) return false;
        target = vector;
        return true;
    } else if constexpr (IsPresentList<T>::value) {
        std::vector<typename T::value_type>& list = target;
        if (!Read(json, list)) return false;
        target.present = true;
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return false;
        T list;
        list.reserve(json.size());
        for (const Json& element : json) Read(element, list.emplace_back());
        target = std::move(list);
        return true;
    } else if constexpr (IsTextMap<T>::value) {
        if (!json.is_object()) return false;
        T map;
        for (const auto& [key, element] : json.items()) Read(element, map[key]);
        target = std::move(map);
        return true;
    } else if constexpr (isRecord<T>) {
        if (!json.is_object()) return false;
        boost::mp11::mp_for_each<RecordMembers<T>>([&](auto member) {
            if (const auto found = json.find(member.name); found != json.end())
                Read(*found, target.*member.pointer);
        });
        return true;
    } else {
        static_assert(!sizeof(T), "this type has no JSON form: describe it with BOOST_DESCRIBE_STRUCT");
    }
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, ServerValue>) {
        return WriteValue(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : Json();
    } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, std::string> ||
                         std::is_same_v<T, double>) {
        return Json(value);  // bool is integral too
    } else if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return Json::array({WriteFloat(value.x), WriteFloat(value.y), WriteFloat(value.z)});
    } else if constexpr (IsPresentList<T>::value) {
        // A list that was not carried is written as null, which reads back as not carried.
        return value.Carried() ? Write(static_cast<const std::vector<typename T::value_type>&>(value))
                               : Json();
    } else if constexpr (IsVector<T>::value) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(Write(element));
        return list;
    } else if constexpr (IsTextMap<T>::value) {
        Json map = Json::object();
        for (const auto& [key, element] : value) map[key] = Write(element);
        return map;
    } else if constexpr (isRecord<T>) {
        Json record = Json::object();
        boost::mp11::mp_for_each<RecordMembers<T>>(
            [&](auto member) { record[member.name] = Write(value.*member.pointer); });
        return record;
    } else {
        static_assert(!sizeof(T), "this type has no JSON form: describe it with BOOST_DESCRIBE_STRUCT");
    }
}

}  // namespace detail

/// A value from parsed JSON, read leniently into a new T (see above). For callers that hold a JSON
/// tree already, such as the "data" member of an answer envelope.
template <class T>
T FromJson(const Json& json) {
    T value{};
    detail::Read(json, value);
    return value;
}

/// The JSON tree of a value.
template <class T>
Json ToJson(const T& value) {
    return detail::Write(value);
}

/// JSON text to a new record. No record when the text is not JSON, is null, or is not an object
/// where a record is asked for.
template <class T>
std::optional<T> JsonToData(std::string_view jsonData) {
    const Json json = detail::Parse(jsonData);
    if (json.is_discarded() || json.is_null()) return std::nullopt;
    if constexpr (detail::isRecord<T>)
        if (!json.is_object()) return std::nullopt;
    return FromJson<T>(json);
}

/// The record as compact JSON text, members in declaration order, non-ASCII text as UTF-8.
template <class T>
std::string DataToJson(const T& t) {
    return detail::Dump(ToJson(t));
}

// The same two operations under the names that some callers use.
template <class T>
std::optional<T> JsonToDataClass_Mapper(std::string_view jsonData) {
    return JsonToData<T>(jsonData);
}
template <class T>
std::string DataToJson_Mapper(const T& t) {
    return DataToJson(t);
}

}  // namespace JsonReaderUtil

/// Wrappers that carry a bare list or map as an object: {"target": [...]} for a list, and
/// {"keys": [...], "values": [...]} for a map.
namespace SerializeToJson {

template <class T>
std::string ListToJson(const std::vector<T>& list) {
    JsonReaderUtil::Json wrapper = JsonReaderUtil::Json::object();
    wrapper["target"] = JsonReaderUtil::ToJson(list);
    return JsonReaderUtil::detail::Dump(wrapper);
}

/// The list inside the wrapper; empty when the text does not hold one.
template <class T>
std::vector<T> ListFromJson(std::string_view text) {
    const auto wrapper = JsonReaderUtil::detail::Parse(text);
    if (!wrapper.is_object() || !wrapper.contains("target")) return {};
    return JsonReaderUtil::FromJson<std::vector<T>>(wrapper["target"]);
}

template <class K, class V>
std::string DicToJson(const std::map<K, V>& map) {
    std::vector<K> keys;
    std::vector<V> values;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
        values.push_back(value);
    }
    JsonReaderUtil::Json wrapper = JsonReaderUtil::Json::object();
    wrapper["keys"] = JsonReaderUtil::ToJson(keys);
    wrapper["values"] = JsonReaderUtil::ToJson(values);
    return JsonReaderUtil::detail::Dump(wrapper);
}

/// The map of the first min(keys, values) pairs; a repeated key keeps its first value.
template <class K, class V>
std::map<K, V> DicFromJson(std::string_view text) {
    const auto wrapper = JsonReaderUtil::detail::Parse(text);
    if (!wrapper.is_object()) return {};
    const auto keys = JsonReaderUtil::FromJson<std::vector<K>>(wrapper.value("keys", JsonReaderUtil::Json()));
    const auto values =
        JsonReaderUtil::FromJson<std::vector<V>>(wrapper.value("values", JsonReaderUtil::Json()));
    std::map<K, V> map;
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i)
        map.try_emplace(keys[i], values[i]);
    return map;
}

}  // namespace SerializeToJson
