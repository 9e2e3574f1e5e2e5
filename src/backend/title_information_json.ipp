#pragma once

// The title data's JSON reader: only .cpp files include it.

#include "backend/title_information.h"
#include "items/record_json.ipp"

namespace rm {

template <class T>
std::optional<T> TitleInformation::GetTitleData(const std::string& key) {
    const std::string* text = titleData.Find(key);
    if (!text) return std::nullopt;
    try {
        return RecordJson::FromText<T>(*text);
    } catch (const std::exception& error) {
        throw std::runtime_error("Title data '" + key + "': " + error.what());
    }
}

}  // namespace rm
