#pragma once

#include <array>

#include "engine/scene/builder.h"

namespace rm {

class AnimationClip;
class Animator;

/// The four lucks' clips, BadOne first, whose lengths are the lucks' lengths.
std::array<const AnimationClip*, 4> LuckClips();

/// The luck that plays over the casino buttons: a clover that spins while a luck loads, then a puff for bad luck or
/// sparkles, rays and a glow that grow with the win. It draws on a canvas of its own above the buttons, switched off
/// with its animator until the first luck plays.
Animator& BuildCasinoLuckAnimator(Builder box);

}  // namespace rm
