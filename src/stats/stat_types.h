#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace rm {

class JsonNode;
class StatTypeSO;

/// The game's kinds of stat, one asset per name in assets/data/stat_types.json, made when first asked for and alive
/// for the process. Everything that names a stat in data (items, grades, talents, the hero's container) asks here, so
/// that one name is always the same kind.
class StatTypes {
public:
    static constexpr std::string_view file = "data/stat_types.json";

    /// Throws a `DataError` naming the file when `name` is not a listed kind.
    static Ref<StatTypeSO> Get(std::string_view name);
    /// The kind that a data field names, or a `DataError` about that field.
    static Ref<StatTypeSO> Get(const JsonNode& field);
};

}  // namespace rm
