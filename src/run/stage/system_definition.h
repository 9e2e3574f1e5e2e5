#pragma once

#include "engine/core/ref.h"
#include "run/stage/stage_system_config.h"

namespace rm {

class Template;

/// One stage event as a day plans it: the event's template and the configuration it runs with. Definitions that share
/// a template share the one instance that the gameplay scene makes of it, configured anew before each start.
struct SystemDefinition {
    /// None for kinds that take no configuration.
    Ref<StageSystemConfig> config;
    const Template* eventTemplate = nullptr;

    bool operator==(const SystemDefinition&) const = default;
};

}  // namespace rm
