/*
 * Turns a JSON list into the level table, checking each entry.
 */
#include "run/experience/experience_config.h"

#include "engine/assets/json_node.h"

namespace rm {

void ExperienceConfig::Read(const JsonNode& levels) {
    if (!levels.IsList() || levels.Size() == 0) levels.Fail("expected a list of at least one level");
    std::vector<std::int32_t> read;
    for (const JsonNode& level : levels.Items()) {
        const int required = level.Int();
        if (required <= 0) level.Fail("every level needs some experience, above 0");
        read.push_back(required);
    }
    // Replaced only after every entry has passed, so a throw midway leaves the old table whole.
    levelUpRequirements = std::move(read);
}

}  // namespace rm
