/*
 * Checks how the desync buffer keeps casts of one category a spacing apart and grants them in the
 * order of asking. A caster is known by its Trackable and has to ask again until TryCast returns
 * true; a refused request keeps its place in the queue. The manager's state is static, so the
 * fixture resets it before and after every test.
 */
#include <map>
#include <memory>

#include "combat/skills/skill_cast_desync_buffer_manager.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using Category = ActiveBufferCategory;

constexpr double frame = 0.02;
constexpr float spacing = SkillCastDesyncBufferManager::defaultSpacing;

class SkillCastDesyncBufferTest : public EngineTest {
protected:
    SkillCastDesyncBufferTest() { SkillCastDesyncBufferManager::Reset(); }
    ~SkillCastDesyncBufferTest() override { SkillCastDesyncBufferManager::Reset(); }

    /// Lets every caster ask once a frame until it is granted, and answers when each was.
    std::vector<float> GrantTimes(Category category, const std::vector<const Trackable*>& casters, int frames) {
        // -1 marks a caster that has not been granted yet; it also decides who still asks, so
        // nobody books a second slot after being granted.
        std::vector<float> granted(casters.size(), -1);
        for (int f = 0; f < frames; ++f) {
            // Within a frame the casters ask in the order of the vector, which therefore sets
            // their order in the queue.
            for (std::size_t i = 0; i < casters.size(); ++i) {
                if (granted[i] < 0 && SkillCastDesyncBufferManager::TryCast(category, *casters[i])) {
                    granted[i] = Time::Now();
                }
            }
            RunFrames(1, frame);
        }
        return granted;
    }

    Trackable first, second, third;
};

TEST_F(SkillCastDesyncBufferTest, CastsOfOneCategoryStartASpacingApartInTheOrderTheyAsked) {
    RunFrames(1, frame);
    const float start = Time::Now();
    const std::vector<float> granted = GrantTimes(Category::Piercing, {&first, &second, &third}, 20);
    EXPECT_EQ(granted[0], start);
    // Each booking counts from the frame that was granted, so the gaps are at least the spacing, at most a frame more.
    for (int i : {1, 2}) {
        // The small tolerance absorbs float rounding in the summed frame times.
        const float gap = granted[i] - granted[i - 1];
        EXPECT_GE(gap, spacing - 1e-4f) << i;
        EXPECT_LE(gap, spacing + frame + 1e-4f) << i;
    }
}

TEST_F(SkillCastDesyncBufferTest, CategoriesDoNotHoldEachOtherUpAndNoneIsNeverHeld) {
    EXPECT_TRUE(SkillCastDesyncBufferManager::TryCast(Category::Piercing, first));
    EXPECT_TRUE(SkillCastDesyncBufferManager::TryCast(Category::Slash, second));
    EXPECT_FALSE(SkillCastDesyncBufferManager::TryCast(Category::Piercing, third));
    // The same caster passes three times in a row, so None neither books a slot nor queues.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(SkillCastDesyncBufferManager::TryCast(Category::None, third));
    EXPECT_EQ(SkillCastDesyncBufferManager::GetBufferDelayForCategory(Category::Explosive), spacing);
    EXPECT_EQ(SkillCastDesyncBufferManager::GetBufferDelayForCategory(Category::None), 0);
    // A number that belongs to no category is an error and is not treated like None.
    EXPECT_THROW(SkillCastDesyncBufferManager::TryCast(static_cast<Category>(1), first), std::out_of_range);
}

TEST_F(SkillCastDesyncBufferTest, AResetOrAVanishedCasterLeavesNobodyBlocked) {
    EXPECT_TRUE(SkillCastDesyncBufferManager::TryCast(Category::Explosive, first));
    EXPECT_FALSE(SkillCastDesyncBufferManager::TryCast(Category::Explosive, second));  // Queued, then stops asking.
    SkillCastDesyncBufferManager::Reset();
    EXPECT_TRUE(SkillCastDesyncBufferManager::TryCast(Category::Explosive, third));

    {
        // Joins the queue and is destroyed at the end of the block, while still waiting. The ten
        // frames after it outlast the slot taken by `third`, so only a leftover queue entry could
        // still refuse `first`.
        Trackable gone;
        EXPECT_FALSE(SkillCastDesyncBufferManager::TryCast(Category::Explosive, gone));
    }
    RunFrames(10, frame);
    EXPECT_TRUE(SkillCastDesyncBufferManager::TryCast(Category::Explosive, first))
        << "not held by the one that is gone";
}

TEST_F(SkillCastDesyncBufferTest, NoSlotExpiresWhileTheGameIsPaused) {
    EXPECT_TRUE(SkillCastDesyncBufferManager::TryCast(Category::SelfTarget, first));
    Time::SetScale(0);
    // Thirty frames would be 0.6 s at normal speed, yet the slot still holds. Once the scale is
    // back at 1, six frames, 0.12 s, are enough to free it.
    RunFrames(30, frame);
    EXPECT_FALSE(SkillCastDesyncBufferManager::TryCast(Category::SelfTarget, second));
    Time::SetScale(1);
    RunFrames(6, frame);
    EXPECT_TRUE(SkillCastDesyncBufferManager::TryCast(Category::SelfTarget, second));
}

}  // namespace
}  // namespace rm
