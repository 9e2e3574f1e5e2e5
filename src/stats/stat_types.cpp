/*
 * Loads the list of stat kinds on the first request and answers both forms of `Get` from that one
 * table. Since kinds are compared by identity, a name must lead to the same asset each time, which
 * the single table ensures. The two forms differ in how they report an unknown name.
 */
#include "stats/stat_types.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/assets/json_node.h"
#include "engine/core/immortal.h"
#include "engine/core/ordered_map.h"
#include "stats/stat_type_so.h"

namespace rm {
namespace {

using Kinds = OrderedMap<std::string, std::unique_ptr<StatTypeSO>>;

const Kinds& Shipped() {
    // A function-local static runs its initializer once, even when several threads ask first.
    static const Kinds& kinds = [&]() -> const Kinds& {
        Kinds& read = Immortal<Kinds>();
        const JsonNode file = JsonNode::Load(StatTypes::file);
        for (const JsonNode& entry : file["statTypes"].Items()) {
            const std::string name = entry.String();
            // A second asset under one name would break the rule of one kind per name, so the
            // repeated entry itself is reported.
            if (read.Contains(name)) entry.Fail(fmt::format("'{}' is listed twice", name));
            read.Add(name, std::make_unique<StatTypeSO>(name));
        }
        file.RejectUnread();
        return read;
    }();
    return kinds;
}

}  // namespace

Ref<StatTypeSO> StatTypes::Get(std::string_view name) {
    const Kinds& kinds = Shipped();
    const auto* kind = kinds.Find(std::string(name));
    if (kind == nullptr) throw DataError(fmt::format("{}: no stat kind '{}'", file, name));
    // The table keeps ownership; callers get a reference to the asset.
    return kind->get();
}

Ref<StatTypeSO> StatTypes::Get(const JsonNode& field) {
    const std::string name = field.String();
    const auto* kind = Shipped().Find(name);
    if (kind == nullptr) field.Fail(fmt::format("no stat kind '{}' in {}", name, file));
    return kind->get();
}

}  // namespace rm
