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
/// A gold sparkle as the hero picks up a coin.
ParticleSystem& BuildCoinSparkle(Builder root);
/// Green crosses floating up off the hero as he is healed.
ParticleSystem& BuildHealGlow(Builder root);
/// A pink twinkle as run currency reaches the hero.
ParticleSystem& BuildRunCurrencyTwinkle(Builder root);
/// Dust kicked up behind the hero's feet for as long as it plays, unlike the bursts.
ParticleSystem& BuildRunningDust(Builder root);
/// The hero's death: a blast, flying sparks and a cloud, which play as soon as it is made.
ParticleSystem& BuildHeroExplosion(Builder root);

}  // namespace rm
