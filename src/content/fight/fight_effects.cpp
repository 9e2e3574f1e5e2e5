#include "content/fight/fight_effects.h"

#include "engine/core/color.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"

namespace rm {
namespace {

/// Above the actors and their scenery.
constexpr int effectOrder = 40;

const Color gold = Color::Hex(0xffc53d);
const Color cream = Color::Hex(0xfff8e6);
const Color smoke = Color::Hex(0xd8d0e6);

/// A burst at the moment it is played, and nothing more.
ParticleSystem& Burst(Builder object, const char* art, int count, float seconds) {
    auto& particles = object.Add<ParticleSystem>();
    particles.sprite = &Sprite::Get(art);
    particles.looping = false;
    particles.playOnEnable = false;
    particles.duration = seconds;
    particles.emissionRate = 0;
    particles.bursts = {{0, count}};
    particles.sortingOrder = effectOrder;
    return particles;
}

}  // namespace

ParticleSystem& BuildHitSpark(Builder root) {
    auto& sparks = Burst(root, "effects/spark", 6, 0.25f);
    sparks.lifetime = {0.12f, 0.22f};
    sparks.speed = {2.5f, 4.5f};
    sparks.size = {0.4f, 0.6f};
    sparks.sizeOverLife = {1, 0.2f};
    sparks.startColor = cream;
    sparks.endColor = gold.WithAlpha(0);
    sparks.blend = BlendMode::Additive;
    return sparks;
}

ParticleSystem& BuildMuzzleFlash(Builder root) {
    auto& flare = Burst(root, "effects/soft", 1, 0.08f);
    flare.lifetime = {0.06f, 0.06f};
    flare.speed = {0, 0};
    flare.size = {0.9f, 1.0f};
    flare.sizeOverLife = {1, 0.4f};
    flare.startColor = cream;
    flare.endColor = gold.WithAlpha(0);
    flare.blend = BlendMode::Additive;

    auto& wisp = Burst(root.Child("wisp"), "effects/smoke", 2, 0.4f);
    wisp.lifetime = {0.25f, 0.35f};
    wisp.speed = {0.4f, 0.8f};
    wisp.size = {0.3f, 0.4f};
    wisp.spreadDegrees = 50;
    wisp.sizeOverLife = {0.8f, 1.8f};
    wisp.startColor = smoke.WithAlpha(0.6f);
    wisp.endColor = smoke.WithAlpha(0);
    wisp.sortingOrder = effectOrder - 1;
    return flare;
}

ParticleSystem& BuildDeathPuff(Builder root) {
    auto& cloud = Burst(root, "effects/smoke", 9, 0.6f);
    cloud.lifetime = {0.35f, 0.55f};
    cloud.speed = {0.8f, 2.0f};
    cloud.size = {1.0f, 1.5f};
    cloud.sizeOverLife = {0.7f, 1.5f};
    cloud.gravity = -0.6f;  // Smoke drifts up.
    cloud.startColor = smoke.WithAlpha(0.9f);
    cloud.endColor = smoke.WithAlpha(0);

    auto& stars = Burst(root.Child("stars"), "effects/star", 4, 0.5f);
    stars.lifetime = {0.3f, 0.45f};
    stars.speed = {1.5f, 2.5f};
    stars.size = {0.35f, 0.5f};
    stars.sizeOverLife = {1, 0};
    stars.startColor = gold;
    stars.endColor = cream.WithAlpha(0);
    stars.sortingOrder = effectOrder + 1;
    return cloud;
}

ParticleSystem& BuildCoinDrop(Builder root) {
    auto& coins = Burst(root, "props/coin", 3, 0.8f);
    coins.lifetime = {0.55f, 0.7f};
    coins.speed = {2.5f, 3.5f};
    coins.directionDegrees = 90;
    coins.spreadDegrees = 70;
    coins.gravity = 9;
    coins.size = {0.5f, 0.56f};
    coins.sizeOverLife = {1, 0.8f};
    coins.startColor = Color::Hex(0xffffff);
    coins.endColor = Color::Hex(0xffffff).WithAlpha(0);

    auto& glint = Burst(root.Child("glint"), "effects/star", 3, 0.4f);
    glint.lifetime = {0.2f, 0.35f};
    glint.speed = {0.8f, 1.6f};
    glint.size = {0.35f, 0.45f};
    glint.sizeOverLife = {1, 0};
    glint.startColor = gold;
    glint.endColor = cream.WithAlpha(0);
    glint.blend = BlendMode::Additive;
    glint.sortingOrder = effectOrder + 1;
    return coins;
}

}  // namespace rm
