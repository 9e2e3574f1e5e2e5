#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/texts/localization.h"
#include "run/events/battle_system.h"
#include "run_fixture.h"
#include "support/private_data_folder.h"
#include "support/shown_texts.h"

namespace rm {
namespace {

/// Every phase of a run's day in each language, drawn at a phone's size for a person to hold beside the mock-up; a
/// picture fails for any label that runs out of its box. Its own data folder comes first, so that the language
/// chosen here reaches no test running beside this one.
class RunPicturesTest : private PrivateDataFolder,
                        public RunTest,
                        public testing::WithParamInterface<std::tuple<std::string, int>> {
protected:
    RunPicturesTest() : RunTest(std::get<1>(GetParam())) { Localization::SelectLocale(std::get<0>(GetParam())); }
    ~RunPicturesTest() override { Localization::SelectLocale(Localization::ProjectLocale()); }

    void Look(const std::string& phase) {
        RunFor(settle);
        Picture("run_" + std::get<0>(GetParam()) + "_" + phase);
    }

    static constexpr double settle = 1.5;
};

TEST_P(RunPicturesTest, EveryPhaseOfTheDay) {
    Open();
    Look("day_start");
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    Look("chest");
    OpenTheChest();
    Look("merge");
    Tap("battle_panel/battle");
    ASSERT_TRUE(RunUntil([] { return BattleSystem::IsBattleHappening; }));
    Look("fight");
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    Look("won");

    AdvanceToNextEvent();
    ASSERT_TRUE(RunUntil([this] { return Tappable("choices/right_chip"); }));
    Look("crate_question");
    Tap("choices/right_chip");
    ASSERT_TRUE(RunUntil([this] { return Tappable("action"); }));
    Look("crate_open");
    Tap("action");
    ASSERT_TRUE(RunUntil([this] { return Tappable("scavenge_panel/confirm"); }));
    Look("crate_packing");
    Tap("scavenge_panel/confirm");

    AdvanceToNextEvent();
    ASSERT_TRUE(RunUntil([this] { return Tappable("choices/right_chip"); }));
    Look("night_question");
    Tap("choices/right_chip");
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    Look("night_asleep");
}

INSTANTIATE_TEST_SUITE_P(Languages, RunPicturesTest,
                         testing::Combine(testing::Values("en", "es", "pt-BR"), testing::Values(1920, 2520)),
                         [](const auto& info) {
                             return LanguageAndShape(std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
}  // namespace rm
