/*
 * Checks which title the stage info banner shows for the stage a run has entered. One test walks a
 * table of stage names; for each, a helper looks the stage up in the shipped catalogue, makes it
 * the current stage, builds the banner in a scene of its own, reads the title and unloads the
 * scene. The current stage is shared through the assets, so it is set before the banner is built
 * and cleared when the fixture goes.
 */
#include "content/gameplay/stage_info_banner.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "content/gameplay/stage_catalogue.h"
#include "content/reveals_fixture.h"
#include "content/shared_assets.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "profile/stage_database.h"
#include "run/stage/stage_so.h"
#include "runui/stage_info_ui.h"

namespace rm {
namespace {

const std::string bannerScene = "Banner";

class StageInfoBannerTest : public RevealsTest {
protected:
    ~StageInfoBannerTest() override { Assets().currentStage.SetValue(nullptr); }

    /// The banner's title for a run entered on the shipped stage of this name, or on none.
    std::string TitleOn(const std::string& stageName) {
        // Stays null when no shipped stage has the name, which is how the "no stage" row gets its
        // case.
        Ref<StageSO> entered;
        for (const Ref<StageSO>& stage : StageCatalogue::Shipped().Database().GetAllStages()) {
            if (stage->name == stageName) entered = stage;
        }
        Assets().currentStage.SetValue(entered);
        // The loop calls this once per row on one fixture, so the references from the row before
        // are dropped first.
        roots.clear();
        LoadScene(
            [this](SceneBuilder& scene) {
                roots.push_back(BuildStageInfoBanner(scene.Root("banner")).banner.Object());
            },
            bannerScene);
        const std::string title = Find("ribbon/title").Get<Text>().Content();
        Scenes::Unload(bannerScene);
        RunFrames(2);
        return title;
    }
};

TEST_F(StageInfoBannerTest, TheCrossingIsToldInTheWordsOfTheStagesLand) {
    for (const auto& [stage, title] : {std::pair{"stage_tor", "Cross the moor"},
                                       {"stage_fen", "Wade through the bog"},
                                       {"stage_barrows", "Slip past the graves"},
                                       {"stage_summit", "Climb the frozen pass"},
                                       {"no stage", "Cross the moor"}}) {
        EXPECT_EQ(TitleOn(stage), title) << stage;
    }
}

}  // namespace
}  // namespace rm
