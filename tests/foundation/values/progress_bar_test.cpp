/*
 * Runs a progress bar through gains that stay inside it, spill over into further bars or end
 * exactly on its maximum. The fixture builds the bar with a fill image and a text, and records two
 * events: each maximum reached, with the bars completed and the gain still to add, and each
 * finish, with its count of bars. The handler for the maximum also answers with the size of the
 * next bar, so a test sets nextMax before the gain gets there.
 */
#include "foundation/values/progress_bar.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/scene/builder.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace rm {
namespace {

class ProgressBarTest : public EngineTest {
protected:
    ProgressBarTest() {
        const Builder root(SceneObject::Create("bar"));
        bar = &root.Add<ProgressBar>();
        bar->barFillImage = &root.Box("fill").Add<Image>();
        bar->fillText = &root.Box("text").Add<Text>();
        bar->autoTextUpdate = true;
        bar->OnProgressAnimationReachMaxValue.Add(this, [this](ReceiveEventArgs args, SendEventArgs& reply) {
            maxima.push_back({args.BarsCompleted, args.RemainingToAdd});
            reply.MaxValue = nextMax;
        });
        bar->OnProgressAddAnimationFinished.Add(this, [this](int bars) { finished.push_back(bars); });
    }

    float Fill() const { return bar->barFillImage->fillAmount; }
    std::string Label() const { return bar->fillText->Content(); }

    ProgressBar* bar;
    std::vector<std::pair<int, float>> maxima;
    std::vector<int> finished;
    float nextMax = 0;
};

TEST_F(ProgressBarTest, AGainWithinTheBarFillsItInSteps) {
    bar->Initialize(0, 100);
    EXPECT_EQ(Label(), "0/100");
    bar->AddValueTweening(40, 1, 0, false, Ease::Linear);
    RunFor(0.5);
    EXPECT_GT(Fill(), 0);
    EXPECT_LT(Fill(), 0.4f);
    // The fill follows the ticks: each step is a whole number of twentieths of the gain.
    EXPECT_NEAR(std::fmod(Fill() * 100, 2), 0, 1e-3f);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(Fill(), 0.4f);
    EXPECT_EQ(Label(), "40/100");
    EXPECT_THAT(maxima, testing::IsEmpty());
    EXPECT_THAT(finished, testing::ElementsAre(0));
}

TEST_F(ProgressBarTest, ACarriedOverGainStartsEachBarFromItsResetValueAndReportsEachMaximum) {
    bar->Initialize(50, 100);
    nextMax = 200;
    // The 400 is split into 50, 200 and 150 over three bars of 1 s each.
    bar->AddValueTweening(400, 1, 0, false, Ease::Linear);
    RunFor(1.1);
    // 50 fill the first bar; each bar after counts for the whole time again.
    EXPECT_EQ(maxima, (std::vector<std::pair<int, float>>{{1, 350}}));
    // 1.6 s in all, so the second bar is under way and its value lies strictly between empty and
    // full.
    RunFor(0.5);
    EXPECT_GT(bar->CurrentValue(), 0);
    EXPECT_LT(bar->CurrentValue(), 200);
    RunFor(0.6);
    // 200 fill the second; 150 are left for the third.
    EXPECT_EQ(maxima, (std::vector<std::pair<int, float>>{{1, 350}, {2, 150}}));
    EXPECT_THAT(finished, testing::IsEmpty());
    RunFor(1.1);
    // Counts the two bars that were filled, not the third, which stops at 150 of 200.
    EXPECT_THAT(finished, testing::ElementsAre(2));
    EXPECT_EQ(bar->CurrentValue(), 150);
    EXPECT_EQ(bar->MaxValue(), 200);
    EXPECT_FLOAT_EQ(Fill(), 0.75f);
    EXPECT_EQ(Label(), "150/200");
}

TEST_F(ProgressBarTest, AGainThatEndsOnTheMaximumReportsItAndFinishes) {
    bar->Initialize(0, 10);
    bar->AddValueTweening(10, 0.5f, 0, false, Ease::Linear);
    RunFor(0.6);
    // Nothing is left to add, yet the maximum is still reported and the value starts again from 0.
    EXPECT_EQ(maxima, (std::vector<std::pair<int, float>>{{1, 0}}));
    EXPECT_THAT(finished, testing::ElementsAre(1));
    EXPECT_EQ(bar->CurrentValue(), 0);
}

TEST_F(ProgressBarTest, TheTextShowsAbbreviatedNumbersOrAPercentageWithItsFraction) {
    bar->Initialize(1500, 10000);
    // 1500 stays in full while 10000 is shortened, so the short form begins somewhere between
    // them.
    EXPECT_EQ(Label(), "1500/10K");
    bar->Initialize(15000, 100000);
    EXPECT_EQ(Label(), "15K/100K");
    bar->showTextAsPercentage = true;
    bar->Initialize(1, 3);
    // Leaves open how many digits follow.
    EXPECT_THAT(Label(), testing::StartsWith("33.333"));
    EXPECT_THAT(Label(), testing::EndsWith("%"));
}

}  // namespace
}  // namespace rm
