#pragma once

#include "engine/scene/builder.h"

namespace rm {

class DotsTextAnimator;
class PressableButton;
class PressableButtonConfig;

/// The looks of the casino buttons, made once: gold for the advance button, green for an event's action, red for a
/// refusal.
PressableButtonConfig& CasinoLookGold();
PressableButtonConfig& CasinoLookGreen();
PressableButtonConfig& CasinoLookRed();

/// A big latch button of the day-event screen over the whole box: its face and pressed face with a caption each, and
/// the fill that sweeps across the face as the hero walks on.
PressableButton& BuildCasinoButton(Builder box, PressableButtonConfig& look);
/// The dots that walk after the pressed caption of a casino button.
DotsTextAnimator& BuildCasinoButtonDots(PressableButton& button);

}  // namespace rm
