#pragma once

#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"

namespace rm {

/// One entry of an authored mapping from a kind to a list.
template <class K, class LV>
struct KeyListValuePair {
    Ref<K> key;
    std::vector<LV> listValue;
};

/// The list of the first entry whose key is the same asset, or null.
template <class K, class LV>
const std::vector<LV>* FindListValue(const std::vector<KeyListValuePair<K, LV>>& mappings, const Ref<K>& key) {
    for (const KeyListValuePair<K, LV>& mapping : mappings) {
        if (mapping.key == key) return &mapping.listValue;
    }
    return nullptr;
}

/// An asset's name for a message, empty for none.
template <std::derived_from<DataAsset> K>
std::string KindName(const Ref<K>& kind) {
    return kind ? kind->name : "";
}

}  // namespace rm
