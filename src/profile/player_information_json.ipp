#pragma once

#include "backend/local_backend_json.ipp"
#include "profile/player_information.h"

namespace rm {

template <class T>
std::optional<T> PlayerInformation::GetUserData(const std::string& key, bool) {
    return LocalBackend::GetUserDataParsedOrDefault<T>(key, true);
}

template <class T>
std::optional<T> PlayerInformation::GetUserReadOnlyData(const std::string& key, bool) {
    return LocalBackend::GetUserReadOnlyDataParsedOrDefault<T>(key);
}

}  // namespace rm
