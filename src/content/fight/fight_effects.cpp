/*
 * Turns a set of constant burst settings into particle systems on scene objects. Each preset fixes
 * the look, count and timing of one burst; Add copies it into a new ParticleSystem, and the
 * builders with two looks hang a second preset on a named child and return the system on the root,
 * the one a caller plays. What they build stays still until played, except the hero's explosion,
 * which switches its three systems on. The running dust skips the presets, as it streams steadily
 * instead of bursting once.
 */
#include "content/fight/fight_effects.h"

#include "content/kit/palette.h"
#include "engine/core/color.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"

namespace rm {
namespace {

using Range = ParticleSystem::Range;

/// Above the actors and their scenery.
constexpr int effectOrder = 40;

using kit::Palette::cream;
using kit::Palette::gold;
// Used at reduced alpha by both the wisp and the cloud, so a change here retints gun smoke, puffs
// and blasts together.
constexpr Color smoke = Color::Hex(0xd8d0e6);

/// One burst of particles, all at the moment it is played.
struct Burst {
    // Designated initialisers must follow the order of these fields, so moving one here means
    // reordering the presets too. The art stays a plain name until an effect is built, which lets
    // the presets be compile-time constants.
    const char* art;
    int count;
    // How long the system runs. In every preset it is at least the longest lifetime, as 0.25
    // against 0.22 for the sparks, because all particles are born at time zero; keep that when
    // lengthening a lifetime.
    float seconds;
    Range lifetime;
    Range speed;
    Range size;
    // Factors on the size at birth and at death: a cloud particle of size 1.5 grows from 1.5 * 0.7
    // = 1.05 to 1.5 * 1.5 = 2.25.
    Range sizeOverLife;
    Color startColor;
    // Every preset ends at alpha 0, so that particles fade out instead of vanishing at full
    // strength.
    Color endColor;
    BlendMode blend = BlendMode::Normal;
    // Positive pulls down, as on the coins; negative lifts, as on the crosses.
    float gravity = 0;
    float spreadDegrees = 360;
    // Presets shift this to layer the parts of one effect, from 39 for the wisp up to 43 for the
    // debris.
    int sortingOrder = effectOrder;
};

constexpr Burst sparks{.art = "effects/spark",
                       .count = 6,
                       .seconds = 0.25f,
                       .lifetime = {0.12f, 0.22f},
                       .speed = {2.5f, 4.5f},
                       .size = {0.4f, 0.6f},
                       .sizeOverLife = {1, 0.2f},
                       .startColor = cream,
                       .endColor = gold.WithAlpha(0),
                       .blend = BlendMode::Additive};
// A single particle with no speed, so it stays at the muzzle and shrinks to 0.4 of its size in
// 0.06 seconds.
constexpr Burst flare{.art = "effects/soft",
                      .count = 1,
                      .seconds = 0.08f,
                      .lifetime = {0.06f, 0.06f},
                      .speed = {0, 0},
                      .size = {0.9f, 1.0f},
                      .sizeOverLife = {1, 0.4f},
                      .startColor = cream,
                      .endColor = gold.WithAlpha(0),
                      .blend = BlendMode::Additive};
constexpr Burst wisp{.art = "effects/smoke",
                     .count = 2,
                     .seconds = 0.4f,
                     .lifetime = {0.25f, 0.35f},
                     .speed = {0.4f, 0.8f},
                     .size = {0.3f, 0.4f},
                     .sizeOverLife = {0.8f, 1.8f},
                     .startColor = smoke.WithAlpha(0.6f),
                     .endColor = smoke.WithAlpha(0),
                     .spreadDegrees = 50,
                     .sortingOrder = effectOrder - 1};
// Shared by the death puff, the blast and the hero's explosion, so retuning it changes all three.
constexpr Burst cloud{.art = "effects/smoke",
                      .count = 9,
                      .seconds = 0.6f,
                      .lifetime = {0.35f, 0.55f},
                      .speed = {0.8f, 2.0f},
                      .size = {1.0f, 1.5f},
                      .sizeOverLife = {0.7f, 1.5f},
                      .startColor = smoke.WithAlpha(0.9f),
                      .endColor = smoke.WithAlpha(0),
                      .gravity = -0.6f};  // Smoke drifts up.
constexpr Burst stars{.art = "effects/star",
                      .count = 4,
                      .seconds = 0.5f,
                      .lifetime = {0.3f, 0.45f},
                      .speed = {1.5f, 2.5f},
                      .size = {0.35f, 0.5f},
                      .sizeOverLife = {1, 0},
                      .startColor = gold,
                      .endColor = cream.WithAlpha(0),
                      .sortingOrder = effectOrder + 1};
// The white tint keeps the coin art in its own colours, and the 70 degree spread throws the coins
// out as a narrow spray instead of a full ring.
constexpr Burst coins{.art = "props/coin",
                      .count = 3,
                      .seconds = 0.8f,
                      .lifetime = {0.55f, 0.7f},
                      .speed = {2.5f, 3.5f},
                      .size = {0.5f, 0.56f},
                      .sizeOverLife = {1, 0.8f},
                      .startColor = Color::White(),
                      .endColor = Color::White().WithAlpha(0),
                      .gravity = 9,
                      .spreadDegrees = 70};
constexpr Burst glint{.art = "effects/star",
                      .count = 3,
                      .seconds = 0.4f,
                      .lifetime = {0.2f, 0.35f},
                      .speed = {0.8f, 1.6f},
                      .size = {0.35f, 0.45f},
                      .sizeOverLife = {1, 0},
                      .startColor = gold,
                      .endColor = cream.WithAlpha(0),
                      .blend = BlendMode::Additive,
                      .sortingOrder = effectOrder + 1};

// Grows from 2 * 0.6 = 1.2 to 2 * 1 = 2 units across, the width of a blast of radius 1. Callers
// scale by the radius on that footing, so changing the size or the last factor makes the picture
// disagree with the area.
constexpr Burst blast{.art = "effects/explosion",
                      .count = 1,
                      .seconds = 0.3f,
                      .lifetime = {0.22f, 0.22f},
                      .speed = {0, 0},
                      .size = {2, 2},
                      .sizeOverLife = {0.6f, 1},
                      .startColor = Color::White(),
                      .endColor = gold.WithAlpha(0),
                      .sortingOrder = effectOrder + 1};
constexpr Color heal = Color::Hex(0x5fcf65);
// Channels run from 0 to 1, so the bytes 188 and 242 become about 0.74 and 0.95.
constexpr Color runCurrency{1, 188.0f / 255, 242.0f / 255, 1};
constexpr Color fire = Color::Hex(0xffc53d);
constexpr Color dust = Color::Hex(0xf0e2c4);

constexpr Burst sparkle{.art = "ui/sparkle",
                        .count = 5,
                        .seconds = 0.35f,
                        .lifetime = {0.2f, 0.35f},
                        .speed = {1.2f, 2.2f},
                        .size = {0.3f, 0.45f},
                        .sizeOverLife = {1, 0},
                        .startColor = gold,
                        .endColor = cream.WithAlpha(0),
                        .blend = BlendMode::Additive,
                        .sortingOrder = effectOrder + 1};
constexpr Burst crosses{.art = "effects/plus",
                        .count = 6,
                        .seconds = 0.7f,
                        .lifetime = {0.45f, 0.7f},
                        .speed = {0.6f, 1.2f},
                        .size = {0.3f, 0.42f},
                        .sizeOverLife = {1, 0.4f},
                        .startColor = heal,
                        .endColor = heal.WithAlpha(0),
                        .gravity = -1.5f,  // They float up off him.
                        .spreadDegrees = 120};
constexpr Burst twinkle{.art = "effects/star",
                        .count = 6,
                        .seconds = 0.5f,
                        .lifetime = {0.3f, 0.5f},
                        .speed = {1.0f, 2.0f},
                        .size = {0.3f, 0.42f},
                        .sizeOverLife = {1, 0},
                        .startColor = runCurrency,
                        .endColor = cream.WithAlpha(0),
                        .blend = BlendMode::Additive,
                        .sortingOrder = effectOrder + 1};
// Swells from 2.6 * 0.5 = 1.3 to 2.6 * 1.3 = 3.38 units, over its cloud at order 40 and under its
// debris at 43.
constexpr Burst heroBlast{.art = "effects/explosion",
                          .count = 1,
                          .seconds = 0.5f,
                          .lifetime = {0.35f, 0.35f},
                          .speed = {0, 0},
                          .size = {2.6f, 2.6f},
                          .sizeOverLife = {0.5f, 1.3f},
                          .startColor = Color::White(),
                          .endColor = fire.WithAlpha(0),
                          .sortingOrder = effectOrder + 2};
constexpr Burst debris{.art = "effects/spark",
                       .count = 12,
                       .seconds = 0.6f,
                       .lifetime = {0.3f, 0.55f},
                       .speed = {3.0f, 6.0f},
                       .size = {0.4f, 0.65f},
                       .sizeOverLife = {1, 0.2f},
                       .startColor = cream,
                       .endColor = fire.WithAlpha(0),
                       .blend = BlendMode::Additive,
                       .sortingOrder = effectOrder + 3};

ParticleSystem& Add(Builder object, const Burst& burst) {
    auto& particles = object.Add<ParticleSystem>();
    particles.sprite = &Sprite::Get(burst.art);
    particles.looping = false;
    // Off so that enabling the object does not set the effect off by itself; BuildHeroExplosion
    // turns it back on.
    particles.playOnEnable = false;
    particles.duration = burst.seconds;
    particles.emissionRate = 0;
    // The only source of particles, as the emission rate is zero: the whole count comes out at
    // time 0.
    particles.bursts = {{0, burst.count}};
    particles.lifetime = burst.lifetime;
    particles.speed = burst.speed;
    particles.size = burst.size;
    particles.sizeOverLife = burst.sizeOverLife;
    particles.startColor = burst.startColor;
    particles.endColor = burst.endColor;
    particles.blend = burst.blend;
    particles.gravity = burst.gravity;
    particles.spreadDegrees = burst.spreadDegrees;
    particles.sortingOrder = burst.sortingOrder;
    return particles;
}

/// The main burst on `root`, which plays the other on its child with it.
ParticleSystem& Add(Builder root, const Burst& main, const char* second, const Burst& with) {
    // The child's system is not returned, so whoever needs it later must find the child by this
    // name.
    Add(root.Child(second), with);
    return Add(root, main);
}

}  // namespace

ParticleSystem& BuildHitSpark(Builder root) {
    return Add(root, sparks);
}

ParticleSystem& BuildMuzzleFlash(Builder root) {
    return Add(root, flare, "wisp", wisp);
}

ParticleSystem& BuildDeathPuff(Builder root) {
    return Add(root, cloud, "stars", stars);
}

ParticleSystem& BuildBlast(Builder root) {
    return Add(root, blast, "smoke", cloud);
}

ParticleSystem& BuildCoinDrop(Builder root) {
    return Add(root, coins, "glint", glint);
}

ParticleSystem& BuildCoinSparkle(Builder root) {
    return Add(root, sparkle);
}

ParticleSystem& BuildHealGlow(Builder root) {
    return Add(root, crosses);
}

ParticleSystem& BuildRunCurrencyTwinkle(Builder root) {
    return Add(root, twinkle);
}

ParticleSystem& BuildRunningDust(Builder root) {
    // Set up by hand because Add would turn looping off and emit one burst, while this has to last
    // as long as the hero runs.
    auto& steps = root.Add<ParticleSystem>();
    steps.sprite = &Sprite::Get("effects/smoke");
    steps.playOnEnable = false;
    // At 6 a second, each living 0.5 to 0.8 seconds, some 3 to 5 puffs show at a time.
    steps.emissionRate = 6;
    steps.lifetime = {0.5f, 0.8f};
    steps.speed = {0.2f, 0.5f};
    steps.size = {0.25f, 0.4f};
    steps.directionDegrees = 150;
    steps.spreadDegrees = 50;
    steps.sizeOverLife = {0.6f, 1.4f};
    // Paler than the path, and behind the hero's parts in his sorting group, so that it never hides his feet.
    steps.startColor = dust.WithAlpha(0.7f);
    steps.endColor = dust.WithAlpha(0);
    steps.sortingOrder = -1;
    return steps;
}

// Undoes the waiting state that Add leaves on each of the three systems, so that none needs a call
// to play.
ParticleSystem& BuildHeroExplosion(Builder root) {
    auto& main = Add(root, heroBlast, "debris", debris);
    main.playOnEnable = true;
    Add(root.Child("smoke"), cloud).playOnEnable = true;
    // Must match the child name passed to Add above, since that call hands back only the main
    // system.
    root.Object().FindChild("debris")->Get<ParticleSystem>().playOnEnable = true;
    return main;
}

}  // namespace rm
