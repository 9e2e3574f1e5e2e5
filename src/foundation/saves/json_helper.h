#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/saves/persistence_format.h"

namespace rm {

/// Reads and writes a list of records wrapped in an object, {"Items": [...]}, for places that can only hold an object.
class JsonHelper {
public:
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        std::vector<T> items;
        for (const std::string& item : ItemTexts(json)) items.push_back(JsonText<T>::Read(item));
        return items;
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        std::vector<std::string> items;
        for (const T& item : array) items.push_back(JsonText<T>::Write(item));
        return Wrap(items, prettyPrint);
    }

private:
    static std::vector<std::string> ItemTexts(std::string_view json);
    static std::string Wrap(const std::vector<std::string>& items, bool prettyPrint);
};

}  // namespace rm
