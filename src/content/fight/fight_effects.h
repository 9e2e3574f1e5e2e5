#pragma once

#include "engine/scene/builder.h"

namespace rm {

class ParticleSystem;

// The fight's short effects. Each is a particle effect on `root` (with a second on a child where it needs two
// looks) that waits to be played, by the pool or code that places it, and plays out in well under a second.

/// A pop of sparks where a shot lands; the struck figure's own flash comes from its sprites' hit time.
ParticleSystem& BuildHitSpark(Builder root);
/// The flare and a wisp of smoke at the gun's tip.
ParticleSystem& BuildMuzzleFlash(Builder root);
/// The cloud a zombie leaves as it goes, with a few stars in it.
ParticleSystem& BuildDeathPuff(Builder root);
/// A bang and its smoke where a bomb, a stove or a storm lands, as wide as a blast of radius 1: scale it by the radius.
ParticleSystem& BuildBlast(Builder root);
/// Coins bouncing out of a fallen enemy with a glint.
ParticleSystem& BuildCoinDrop(Builder root);

}  // namespace rm
