#pragma once

namespace rm::DictionaryExtensions {

/// For the standard maps; `OrderedMap` has its own.
template <class Map, class Key, class Value>
typename Map::mapped_type GetOrDefault(const Map& map, const Key& key, const Value& fallback) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type(fallback) : found->second;
}

}  // namespace rm::DictionaryExtensions
