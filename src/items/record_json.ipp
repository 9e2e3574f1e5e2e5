#pragma once

// The JSON side of the records: only .cpp files include it, so that JSON stays out of the headers.

#include <array>
#include <climits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/time/clock.h"
#include "foundation/saves/json_nesting.h"
#include "items/record_fields.h"

namespace rm {

/// Reading and writing the records that list their `Fields`. Every member is written, in order, absent values as
/// null. A record is read into a newly made one: a member that is missing or null keeps its default, so records
/// written before a member was added still load, and a map adds to the entries its constructor made. A value of the
/// wrong type, or an integer beyond 32 bits, fails with the member's path in the message.
namespace RecordJson {

using Json = nlohmann::ordered_json;

/// A read that failed, with the path of members that leads to it ("reward.guaranteed.items.gem: ...").
class FieldError : public std::runtime_error {
public:
    FieldError(const std::string& path, const std::string& reason)
        : std::runtime_error("'" + path + "': " + reason), path(path), reason(reason) {}
    const std::string path;
    const std::string reason;
};

/// "2026-12-29T03:07:47.25Z": seconds with up to seven decimals, trailing zeros dropped.
std::string FormatDateTime(DateTime time);
/// Reads what `FormatDateTime` writes, with or without the decimals and the "Z", or with an offset "+hh:mm".
DateTime ParseDateTime(std::string_view text);

template <class T>
concept Record = requires(T& record) { record.Fields([](const char*, auto&) {}); };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
Json Write(const T& value);
template <class T>
void Read(const Json& json, T& value);
template <class T>
void ReadValue(const Json& json, T& value);

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_floating_point_v<T>) {
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return FormatDateTime(value);
    } else if constexpr (std::is_same_v<T, RawJson>) {
        return value.text.empty() ? Json() : Json::parse(value.text);
    } else if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : Json();
    } else if constexpr (requires { typename T::element_type; }) {  // shared_ptr
        return value ? Write(*value) : Json();
    } else if constexpr (requires { value.begin()->first; }) {  // OrderedMap keyed by text
        Json object = Json::object();
        for (const auto& [key, entry] : value) object[key] = Write(entry);
        return object;
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        const_cast<T&>(value).Fields([&](const char* name, auto& member) { object[name] = Write(member); });
        return object;
    } else {  // vector, array, OrderedSet
        Json list = Json::array();
        for (const auto& entry : value) list.push_back(Write(entry));
        return list;
    }
}

/// Reads `json` into `value`, prefixing the path of a failure with `name`.
template <class T>
void ReadMember(const Json& json, const std::string& name, T& value) {
    try {
        Read(json, value);
    } catch (const FieldError& error) {
        throw FieldError(name + "." + error.path, error.reason);
    } catch (const std::exception& error) {
        throw FieldError(name, error.what());
    }
}

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            Read(json, value.emplace());
        }
    } else if constexpr (std::is_same_v<T, RawJson>) {
        value.text = json.is_null() ? std::string() : json.dump();
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else {
        ReadValue(json, value);
    }
}

template <class T>
void ReadValue(const Json& json, T& value) {
    if (json.is_null()) {
        value = T{};
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) throw std::runtime_error("expected true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) throw std::runtime_error("expected a text");
        value = json.get<std::string>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) throw std::runtime_error("expected a number");
        value = json.get<T>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using Integer = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        if (!json.is_number_integer()) throw std::runtime_error("expected a whole number");
        if (json.is_number_unsigned()
                ? json.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<Integer>::max())
                : json.get<std::int64_t>() < std::int64_t(std::numeric_limits<Integer>::min()) ||
                      json.get<std::int64_t>() > std::int64_t(std::numeric_limits<Integer>::max())) {
            throw std::runtime_error("the number " + json.dump() + " is out of range");
        }
        value = static_cast<T>(json.get<Integer>());
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!json.is_string()) throw std::runtime_error("expected a date and time");
        value = ParseDateTime(json.get_ref<const std::string&>());
    } else if constexpr (requires { typename T::element_type; }) {
        value = std::make_shared<typename T::element_type>();
        Read(json, *value);
    } else if constexpr (requires { value.begin()->first; }) {
        // Into what the record's constructor made: a default entry stays unless the file has its own.
        if (!json.is_object()) throw std::runtime_error("expected an object");
        for (const auto& [key, entry] : json.items()) ReadMember(entry, key, value[key]);
    } else if constexpr (Record<T>) {
        if (!json.is_object()) throw std::runtime_error("expected an object");
        value = T{};
        value.Fields([&](const char* name, auto& member) {
            const auto found = json.find(name);
            if (found != json.end()) ReadMember(*found, name, member);
        });
    } else if constexpr (requires { value.Add(*value.begin()); }) {  // OrderedSet
        if (!json.is_array()) throw std::runtime_error("expected a list");
        value = T{};
        for (const Json& entry : json) {
            typename std::remove_cvref_t<decltype(*value.begin())> item{};
            Read(entry, item);
            value.Add(std::move(item));
        }
    } else if constexpr (requires { value.push_back(*value.begin()); }) {
        if (!json.is_array()) throw std::runtime_error("expected a list");
        value.clear();
        for (std::size_t i = 0; i < json.size(); ++i) ReadMember(json[i], std::to_string(i), value.emplace_back());
    } else {  // std::array
        if (!json.is_array()) throw std::runtime_error("expected a list");
        if (json.size() > value.size()) throw std::runtime_error(fmt::format("more than {} entries", value.size()));
        value = T{};
        for (std::size_t i = 0; i < json.size(); ++i) ReadMember(json[i], std::to_string(i), value[i]);
    }
}

/// Compact text of a record.
template <class T>
std::string ToText(const T& value) {
    return Write(value).dump();
}

/// A record from JSON text; throws with the member's path when it does not fit, and before it parses a text nested
/// deeper than any record.
template <class T>
T FromText(std::string_view text) {
    JsonNesting::Check(text);
    const Json json = Json::parse(text);
    T value{};
    Read(json, value);
    return value;
}

}  // namespace RecordJson

template <class T>
std::string RecordJsonText<T>::Write(const T& record) {
    return RecordJson::ToText(record);
}

template <class T>
T RecordJsonText<T>::Read(std::string_view json) {
    return RecordJson::FromText<T>(json);
}

}  // namespace rm
