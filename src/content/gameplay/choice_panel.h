#pragma once

#include "engine/scene/builder.h"

namespace rm {

class ChoiceEventUI;

/// The two-choice panel over the whole box: on each side a plain button, and one that carries an outcome chip on
/// its upper edge. It starts hidden, every button at scale 0; the left side is blue, the right green.
ChoiceEventUI& BuildChoicePanel(Builder box);

}  // namespace rm
