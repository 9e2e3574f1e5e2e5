#pragma once

// The user data's JSON reader and writer: only .cpp files include it.

#include "backend/local_backend.h"
#include "items/record_json.ipp"

namespace rm {

template <class T>
std::optional<T> LocalBackend::GetUserDataParsedOrDefault(const std::string& key, bool isJson) {
    const UserDataRecord* record = Player().UserData().Find(key);
    if (!record) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!isJson) return record->Value;
    }
    // Plain text that is not a string converts as its JSON reading does: numbers and true or false.
    return RecordJson::FromText<T>(record->Value);
}

template <class T>
std::optional<T> LocalBackend::GetUserReadOnlyDataParsedOrDefault(const std::string& key) {
    const UserDataRecord* record = Player().UserReadOnlyData().Find(key);
    if (!record) return std::nullopt;
    return RecordJson::FromText<T>(record->Value);
}

template <class T>
void LocalBackend::StoreReadOnly(const std::string& key, const T& record) {
    UpdateUserReadOnlyData(key, RecordJson::ToText(record), 0);
}

}  // namespace rm
