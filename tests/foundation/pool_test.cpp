/*
 * Checks the pools that lend out scene objects, particle effects and plain values. Scene pools are
 * built on an inactive holder, because their template, size and channel must be in place before
 * they wake. The tests then take and release items and compare the counts, running a frame where a
 * destroyed object has to be gone. The linked pool needs no scene, and its create and destroy
 * callbacks record what it did.
 */
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "foundation/pools/linked_pool_behaviour.h"
#include "foundation/pools/particle_system_pool.h"
#include "foundation/pools/scene_object_pool.h"
#include "support/engine_test.h"

namespace rm {
namespace {

class Token final : public Component {};

class TokenPool final : public SceneObjectPool<Token> {};

const Template tokenTemplate("token", [](Builder root) { root.Add<Token>(); });

class PoolTest : public EngineTest {
protected:
    // Switching the holder on last lets the pool start with these settings: the prewarmed items
    // are made and the channel is filled at that point. Prewarming is on just when an amount above
    // 0 is given.
    TokenPool& MakePool(int maxPoolSize = 100, int prewarmAmount = 0) {
        SceneObject& holder = SceneObject::Create("pool");
        holder.SetActive(false);
        TokenPool& pool = holder.Add<TokenPool>();
        pool.itemTemplate = &tokenTemplate;
        pool.maxPoolSize = maxPoolSize;
        pool.prewarm = prewarmAmount > 0;
        pool.prewarmAmount = prewarmAmount;
        pool.channel = channel;
        holder.SetActive(true);
        return pool;
    }

    ObjectPoolBehaviourChannel<Token> channel;
};

TEST_F(PoolTest, HandsBackTheSameItemAndIgnoresADoubleRelease) {
    TokenPool& pool = MakePool();
    EXPECT_EQ(channel.Pool(), Ref<ObjectPoolBehaviour<Token>>(pool));
    const Ref<Token> first = pool.Get();
    pool.Release(*first);
    // The second release changes nothing: one item waits, not two, so the same token cannot be
    // lent to two callers.
    pool.Release(*first);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_FALSE(first->Object().IsActiveSelf());
    const Ref<Token> second = channel.Pool()->Get();
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->Object().IsActiveSelf());
    EXPECT_EQ(pool.CountAll(), 1);
}

TEST_F(PoolTest, KeepsNoMoreThanItsMaximumWaiting) {
    TokenPool& pool = MakePool(3);
    std::vector<Ref<Token>> out;
    // All five are taken before any goes back, so five are made. Three fit on release, the other
    // two are destroyed, and the total drops to 3.
    for (int i = 0; i < 5; ++i) out.push_back(pool.Get());
    for (const Ref<Token>& token : out) pool.Release(*token);
    EXPECT_EQ(pool.CountInactive(), 3);
    EXPECT_EQ(pool.CountAll(), 3);
    // A destroyed object's references turn empty once a frame has run.
    RunFrames();
    EXPECT_EQ(std::ranges::count_if(out, [](const Ref<Token>& token) { return !token; }), 2);
}

TEST_F(PoolTest, PrewarmsClearsAndTakesBackWhatIsOut) {
    TokenPool& pool = MakePool(100, 5);
    EXPECT_EQ(pool.CountAll(), 5);
    EXPECT_EQ(pool.CountInactive(), 5);

    const Ref<Token> a = pool.Get();
    const Ref<Token> b = pool.Get();
    // Clear drops the waiting items and also forgets the two that are out. Giving one of them back
    // afterwards therefore takes the active count from 0 to -1.
    pool.Clear();
    EXPECT_EQ(pool.CountActive(), 0);
    pool.Release(*a);
    EXPECT_EQ(pool.CountActive(), -1);

    // `a` is already back, so this brings in `b` alone, which it can still find although the
    // counts had forgotten it.
    pool.ReleaseAllActive();
    RunFrames();
    EXPECT_EQ(pool.CountInactive(), 2) << "Only the two that were out are still children";
    EXPECT_FALSE(b->Object().IsActiveSelf());
}

TEST_F(PoolTest, RefusesAPoolWithoutRoom) {
    MakePool(0);
    ExpectError("Max Size must be greater than 0");
    EXPECT_FALSE(channel.Pool());
}

TEST_F(PoolTest, AnEffectComesBackToItsPoolOnceItHasPlayedOut) {
    static const Template sparks("sparks", [](Builder root) {
        ParticleSystem& system = root.Add<ParticleSystem>();
        system.looping = false;
        system.duration = 0.2f;
        system.lifetime = {0.3f, 0.3f};
    });
    SceneObject& holder = SceneObject::Create("effects");
    holder.SetActive(false);
    ParticleSystemPool& pool = holder.Add<ParticleSystemPool>();
    pool.itemTemplate = &sparks;
    holder.SetActive(true);

    const Ref<ParticleSystem> effect = pool.Get();
    effect->Play();
    // Sparks are emitted for 0.2 s and live 0.3 s, so the last is gone by about 0.5 s. At 0.3 s
    // the effect is still out, and at 0.7 s it is back.
    RunFor(0.3);
    EXPECT_EQ(pool.CountInactive(), 0) << "still playing";
    RunFor(0.4);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_FALSE(effect->Object().IsActiveSelf());
    EXPECT_EQ(pool.Get(), effect);
    EXPECT_EQ(pool.CountMade(), 1);
    Destroy(holder);
    RunFrames();
}

TEST(LinkedPoolTest, ReusesDestroysBeyondItsSizeAndRefusesADoubleRelease) {
    int made = 0;
    std::vector<int> destroyed;
    // Room for one waiting value, with double releases refused. Value 1 is kept and 2 finds no
    // room, so 2 is destroyed first; Clear then destroys 1, giving {2, 1}.
    LinkedPoolBehaviour<int> pool(
        {.create = [&] { return ++made; }, .destroy = [&](int& n) { destroyed.push_back(n); }}, true, 1);
    const int first = pool.Get();
    const int second = pool.Get();
    pool.Release(first);
    EXPECT_THROW(pool.Release(first), std::invalid_argument);
    pool.Release(second);
    EXPECT_EQ(destroyed, std::vector{2});
    EXPECT_EQ(pool.Get(), 1);
    pool.Release(1);
    pool.Clear();
    EXPECT_EQ(destroyed, (std::vector{2, 1}));
    EXPECT_EQ(pool.CountInactive(), 0);
}

}  // namespace
}  // namespace rm
