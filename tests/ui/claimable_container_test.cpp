/*
 * Checks the states of a ClaimableContainer and the group that claims several at once. The fixture
 * lays out three containers, each with a real button, and gathers their state events and any
 * logged warnings in one string, so the tests see both what happened and in which order. Rewards
 * come from Gems with a fixed amount, which lets the merged result of ClaimAll be compared with an
 * exact sum.
 */
#include "ui/widgets/claimable_container.h"
#include "canvas/canvas_fixture.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "foundation/widgets/custom_button.h"
#include "items/reward.h"
#include "items/reward_system.h"
#include "ui/widgets/claimable_container_group.h"

namespace rm {
namespace {

using State = ClaimableContainer::ContainerState;

// Both ends of the range are the same amount, so the roll cannot vary.
std::shared_ptr<Reward> Gems(int amount) {
    auto reward = std::make_shared<Reward>();
    reward->guaranteed.virtualCurrencies.Add("HC", RewardRangeInt{amount, amount, 1});
    return reward;
}

/// A row of milestones, each with its claim button.
class ClaimableContainerTest : public CanvasTest {
protected:
    ClaimableContainerTest() {
        RewardSystem::SetItemDatabase({});
        // Warnings share the log with the events below, so a refused claim shows up in the same
        // comparison as the state changes.
        Log::OnWritten.Add(this, [this](Log::Level level, const std::string& text) {
            if (level == Log::Level::Warning) log += text + " ";
        });
        group = &Ui().Add<ClaimableContainerGroup>();
        for (int i = 0; i < 3; ++i) {
            // The centres lie at x = 200, 500 and 800, so a tap at 200, 500 lands on milestone0.
            const Builder box = Square(Ui(), "milestone" + std::to_string(i), {200.0f + 300 * i, 500});
            auto& button = box.Add<CustomButton>();
            button.targetImage = box.Object().Find<Image>();
            button.mainText = &box.Box("label").Add<Text>();
            auto& container = box.Add<ClaimableContainer>();
            container.customButton = &button;
            container.onClaimed.Add(this,
                                    [this, i](const std::shared_ptr<Reward>&) { log += std::to_string(i) + "c "; });
            container.onWaitingToBeClaimed.Add(this, [this, i] { log += std::to_string(i) + "w "; });
            container.onNotYetClaimable.Add(this, [this, i] { log += std::to_string(i) + "n "; });
            group->claimableContainers.emplace_back(&container);
        }
    }
    ClaimableContainer& At(int i) const { return *group->claimableContainers[i]; }

    ClaimableContainerGroup* group;
    std::string log;
};

TEST_F(ClaimableContainerTest, ClaimingAllTakesOnlyTheWaitingOnesAndMergesTheirRolls) {
    // With nothing waiting there is no result at all, not an empty one.
    EXPECT_EQ(group->ClaimAll().second, nullptr);
    At(0).SetReward(Gems(50)).SetState(State::WaitingToBeClaimed);
    At(1).SetReward(Gems(7));
    At(2).SetReward(Gems(20)).SetState(State::WaitingToBeClaimed);
    // Drops what the set-up raised, so the log below holds the claims alone.
    log.clear();

    const auto [indices, result] = group->ClaimAll();
    EXPECT_THAT(indices, testing::ElementsAre(0, 2));
    ASSERT_NE(result, nullptr);
    // 50 + 20 = 70; the 7 of the middle container stays out because that one is not waiting.
    EXPECT_EQ(result->virtualCurrencies.At("HC"), 70);
    EXPECT_EQ(At(1).State(), State::NotYetClaimable);
    EXPECT_EQ(log, "0c 2c ");
    // The first call moved both containers on to Claimed, so a second finds none and cannot pay
    // out twice.
    EXPECT_TRUE(group->ClaimAll().first.empty());
}

TEST_F(ClaimableContainerTest, OnlyAWaitingContainerCanBeClaimedAndStatesChangeOnce) {
    // A new container is already NotYetClaimable, so the first call changes nothing. SetState can
    // then go straight to Claimed without passing through the waiting state; only Claim insists on
    // it.
    At(0).SetState(State::NotYetClaimable).SetState(State::Claimed);
    EXPECT_EQ(log, "0c ") << "Setting the current state raises nothing";
    log.clear();
    EXPECT_EQ(At(0).Claim(), nullptr);
    EXPECT_EQ(log, "[milestone0] Attempted to claim but container is not claimable. ");

    const auto reward = Gems(5);
    At(1).SetReward(reward).SetState(State::WaitingToBeClaimed);
    // A single claim hands back the very reward that was set, whereas the group returns the rolled
    // and merged amounts.
    EXPECT_EQ(At(1).Claim(), reward);
    EXPECT_EQ(At(1).State(), State::Claimed);
}

TEST_F(ClaimableContainerTest, ADescriptionShowsTheLabelOnlyWhenThereIsSomethingToRead) {
    ClaimableContainer& container = At(0);
    const SceneObject& label = container.customButton->mainText->Object();
    // Two spaces count as nothing to read, yet the text is stored unchanged. The x at the end
    // checks that a hidden label comes back.
    for (const auto& [text, shown] : {std::pair{"Day 3", true}, {"  ", false}, {"", false}, {"x", true}}) {
        container.SetDescription(text);
        EXPECT_EQ(label.IsActiveSelf(), shown) << '"' << text << '"';
        EXPECT_EQ(container.customButton->CurrentText(), text);
    }
    int claims = 0;
    container.OnClaimClickAccept().Add(this, [&] { ++claims; });
    // A real tap on milestone0, so the click passes through the button before it is counted.
    Tap({200, 500});
    EXPECT_EQ(claims, 1);
}

}  // namespace
}  // namespace rm
