#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/scene/template.h"
#include "run/stage/stage_file.h"
#include "run/stage/stage_system_config.h"

namespace rm {

/// Every kind of stage event that the stage file may name, with the one template a run makes of it, and the
/// configurations those kinds take, by the name an event gives as its `config`, with the kinds that need one. Made
/// once, kept for the process.
///
/// A new kind joins with one line in the constructor: its name as the file writes it, and its template. Whatever
/// the template's event needs of the scene (the hero, the screens, the fight's lists) the gameplay scene gives the
/// instance once the stage's initializer has made it.
struct StageEventKinds {
    StageEventKinds();
    StageEventKinds(const StageEventKinds&) = delete;
    StageEventKinds& operator=(const StageEventKinds&) = delete;

    OrderedMap<std::string, const Template*> templatesByKind;
    OrderedMap<std::string, Ref<StageSystemConfig>> configs;
    OrderedMap<std::string, StageFile::ConfigTest> configTests;

    Template battle;
    Template noop;
    Template encounter;
};

const StageEventKinds& StageEventTemplates();

}  // namespace rm
