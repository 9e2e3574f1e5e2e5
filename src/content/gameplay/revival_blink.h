#pragma once

#include "engine/scene/builder.h"

namespace rm {

class RevivalBlinkUI;

/// The white flash over all of `box` as the hero comes back to life; unseen until then.
RevivalBlinkUI& BuildRevivalBlink(Builder box);

}  // namespace rm
