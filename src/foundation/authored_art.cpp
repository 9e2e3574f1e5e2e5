/*
 * Looks up a sprite by the name in a data field and reports a failed lookup against that field.
 */
#include "foundation/authored_art.h"

#include <fmt/format.h>

#include "engine/assets/json_node.h"
#include "engine/render/sprite.h"

namespace rm {

const Sprite& AuthoredArt(const JsonNode& field) {
    try {
        return Sprite::Get(field.String());
    } catch (const DataError&) {
        // Caught first, so that a data error passes on unchanged instead of being reworded as
        // missing art.
        throw;
    } catch (const std::exception& error) {
        field.Fail(fmt::format("no art '{}': {}", field.String(), error.what()));
    }
}

}  // namespace rm
