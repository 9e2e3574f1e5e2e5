/*
 * Runs the fight effects through one shared life cycle: each is built in a scene of its own, left
 * alone for half a second, played once and watched until its particles are gone. The table of
 * builders drives the loop, so an effect added there gets the same checks.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <string>

#include "content/fight/fight_effects.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using FightEffectsTest = EngineTest;

struct Effect {
    const char* name;
    ParticleSystem& (*build)(Builder);
};

constexpr std::array effects{Effect{"spark", &BuildHitSpark}, Effect{"muzzle", &BuildMuzzleFlash},
                             Effect{"puff", &BuildDeathPuff}, Effect{"coins", &BuildCoinDrop}};

/// A pool hands an effect out, plays it and takes it back once it has stopped; one that never ends is never back.
TEST_F(FightEffectsTest, EachEffectWaitsToBePlayedThenPlaysOutInUnderASecond) {
    for (const Effect& kind : effects) {
        Ref<ParticleSystem> effect;
        LoadScene([&](SceneBuilder& scene) { effect = &kind.build(scene.Root(kind.name)); }, kind.name);
        int stopped = 0;
        effect->onStopped.Add(this, [&stopped] { ++stopped; });
        RunFor(0.5);
        EXPECT_FALSE(effect->IsAlive()) << kind.name << " played before it was asked to";

        effect->Play();
        RunFrames(1);
        auto parts = effect->Object().FindAllInChildren<ParticleSystem>();
        // The effect joins the list only if the search did not already return it, so its own
        // particles are checked once either way.
        if (std::ranges::find(parts, effect) == parts.end()) parts.push_back(effect);
        for (const auto& part : parts) EXPECT_GT(part->ParticleCount(), 0) << kind.name;
        RunFor(1);
        for (const auto& part : parts) EXPECT_FALSE(part->IsAlive()) << kind.name;
        // However many child systems an effect has, its listener must hear of one stop for the
        // whole.
        EXPECT_EQ(stopped, 1) << kind.name;
        Scenes::Unload(kind.name);
        RunFrames(2);
    }
}

}  // namespace
}  // namespace rm
