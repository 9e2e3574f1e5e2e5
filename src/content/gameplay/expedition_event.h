#pragma once

#include "engine/scene/template.h"

namespace rm {

class ExpeditionFile;

/// The expedition event as the gameplay scene makes it once per run: the event with its two ways, the luck's
/// outcome first and the scavenge second as the expedition file weighs them, and the scavenge's container with its
/// "found something" label and its opening. The scene plugs in the day-event screen's panels and wires the
/// scavenge's hero and road events.
const Template& ExpeditionEventTemplate();
/// The expeditions of assets/data/expeditions.json, read on first use: the configurations that the stages'
/// expedition events name.
const ExpeditionFile& ShippedExpeditions();

}  // namespace rm
