#pragma once

#include "engine/scene/builder.h"

namespace rm {

/// The systems that live for the whole process, made once by the start-up: the auto-saver, the error handler, the
/// game clock, the audio player with its emitters, the ads, the tutorials, the equipment-mission counter and the
/// app-cycle saver. The object keeps itself alive across every scene change and soft restart.
void BuildGlobalSystems(Builder root);

}  // namespace rm
