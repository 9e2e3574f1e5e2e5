#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/day_event_fixture.h"
#include "engine/device/device.h"
#include "engine/device/scripted_analytics.h"
#include "engine/scene/rect_layout.h"
#include "engine/time/time.h"
#include "foundation/widgets/pressable_button.h"
#include "merge/merge_item.h"
#include "runui/choice_event_ui.h"
#include "runui/day_event_main_ui.h"
#include "runui/dots_text_animator.h"
#include "runui/expedition_scavenge_event_ui.h"
#include "runui/i_scavenge_backpack.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double settle = 3;

class PricedItem final : public MergeItem {
public:
    int price = 0;
    int GetSellPrice() const override { return price; }
};

/// A backpack that keeps its staging row as a list and says what was asked of it.
class ListedBackpack final : public Component, public IScavengeBackpack {
public:
    std::vector<std::string> asked;
    std::vector<Ref<MergeItem>> staged;

    PricedItem& Stage(int price, bool lockedByAd) {
        PricedItem& item = SceneObject::Create("staged").Add<PricedItem>();
        item.price = price;
        item.LockedByAD = lockedByAd;
        staged.emplace_back(item);
        return item;
    }

    Tween DOOpen(Ref<MergeSystemSettingsSO>) override { return Step("open", 0.2f); }
    void Close() override { asked.push_back("close"); }
    void Deactivate() override { asked.push_back("deactivate"); }
    void ShowStagingArea() override { asked.push_back("show row"); }
    Tween DOHideStagingArea() override { return Step("hide row", 0.5f); }
    Tween DOShowItemContainer(const Sprite*) override { return Step("show container", 0.3f); }
    Sequence DOHideItemContainer() override {
        Sequence hide = Sequence::Create(this);
        hide.AppendInterval(0.4f);
        asked.push_back("hide container");
        return hide;
    }
    const std::vector<Ref<MergeItem>>& GetStagingAreaItems() const override { return staged; }
    void DestroyAllFromStagingArea() override {
        asked.push_back("destroy row");
        for (const Ref<MergeItem>& item : staged) Destroy(item->Object());
        staged.clear();
    }

private:
    Tween Step(const char* what, float seconds) {
        asked.push_back(what);
        return Tween::To<float>(this, [] { return 0.0f; }, [](float) {}, 1.0f, seconds);
    }
};

DayStageLog Said(const std::string& text) {
    DayStageLog log;
    log.description = text;
    return log;
}

class ScavengePanelTest : public DayEventTest {
protected:
    ScavengePanelTest() : analytics(Device::Install<ScriptedAnalytics>()) {
        panel = &screen->GetExpeditionScavengeEventUI();
        bag = &SceneObject::Create("backpack").Add<ListedBackpack>();
        panel->backpack = bag;
        panel->OnFlowEnded = [this] { ++flowsEnded; };
        panel->OnGreenButtonPressed = [this] { ++greenPresses; };
        ExpeditionScavengeEventUI::OnSellItem.Add(this, [this](int price, Vec3, float radius) {
            sold.push_back(price);
            EXPECT_EQ(radius, ExpeditionScavengeEventUI::saleSpawnRadius);
        });
        RunFrames();
        Tap("advance");
    }
    ~ScavengePanelTest() override {
        ExpeditionScavengeEventUI::OnSellItem.Remove(this);
        Destroy(bag->Object());
        Device::Restore<Analytics>();
    }

    /// The container is searched and found full: the player opens it and the luck lands in the row.
    void OpenAndRoll(std::function<void()> stage) {
        panel->InitializeContainerOpenQuestionPhase(Said("A crate by the road."), {.buttonText = "Ignore"},
                                                    {.buttonText = "Search"});
        RunFor(settle);
        panel->CompleteChoiceEvent();
        panel->InitializeOpenPhase();
        RunFor(settle);
        Tap("action");
        panel->InitializeMergePhase(nullptr, std::move(stage), LuckType::GoodTwo, 2,
                                    DayNightCycleSystem::DayStage::Morning);
    }

    ScriptedAnalytics& analytics;
    ExpeditionScavengeEventUI* panel = nullptr;
    ListedBackpack* bag = nullptr;
    int flowsEnded = 0;
    int greenPresses = 0;
    std::vector<int> sold;
};

TEST_F(ScavengePanelTest, LeavingTheContainerSendsTheHeroOnWithTheLeavingCaption) {
    int completed = 0;
    panel->InitializeContainerOpenQuestionPhase(Said("A crate by the road."), {.buttonText = "Ignore"},
                                                {.buttonText = "Search"});
    RunFor(settle);
    EXPECT_TRUE(Tappable("left"));
    EXPECT_EQ(screen->advanceFramer->AnchoredPosition().y, DayEventMainUI::hiddenButtonY);

    panel->ChoseLeft(Said("You walk on."), [&completed] { ++completed; });
    EXPECT_TRUE(screen->AdvanceDotsTextAnimator().IsAnimating());
    EXPECT_EQ(Caption("advance"), "Leaving");
    RunFor(settle);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(log->entries.size(), 2u);
    EXPECT_EQ(screen->advanceFramer->AnchoredPosition().y, DayEventMainUI::shownButtonY);

    panel->Complete();
    EXPECT_FALSE(screen->AdvanceDotsTextAnimator().IsAnimating());
    EXPECT_EQ(Caption("advance"), "Explore");
}

TEST_F(ScavengePanelTest, AFindOpensTheBagAndTheConfirmSellsWhatWasLeftInTheRow) {
    int staged = 0;
    OpenAndRoll([this, &staged] {
        ++staged;
        bag->Stage(6, false);
        bag->Stage(10, true);
        bag->Stage(4, false);
    });
    EXPECT_EQ(greenPresses, 1) << "the green press is the sub-system's signal to roll";
    RunFor(settle);
    EXPECT_EQ(staged, 1);
    EXPECT_THAT(bag->asked, ElementsAre("destroy row", "show container", "show row", "hide container", "open"));
    EXPECT_TRUE(Find("confirm").IsActiveSelf());
    EXPECT_EQ(screen->tabRT->AnchoredPosition().y, panel->bagTabAnchorPos);

    panel->Confirm();
    RunFor(1);
    EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "the sale takes its time";
    EXPECT_THAT(sold, ElementsAre(6, 4)) << "an ad-locked offer is not the player's to sell";
    RunFor(settle);
    EXPECT_EQ(flowsEnded, 1);
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    EXPECT_FALSE(panel->Object().IsActiveSelf());
    ASSERT_FALSE(log->entries.empty());
    EXPECT_EQ(log->entries.back().description, "A fine haul from the old container!");
}

TEST_F(ScavengePanelTest, ARowOfAdOffersAloneIsClearedAtOnceWithoutASale) {
    OpenAndRoll([this] { bag->Stage(10, true); });
    RunFor(settle);
    const float start = Time::Now();
    panel->Confirm();
    EXPECT_TRUE(bag->staged.empty()) << "cleared at once";
    EXPECT_TRUE(sold.empty());
    while (flowsEnded == 0 && Time::Now() - start < settle) RunFrames();
    EXPECT_LT(Time::Now() - start, ExpeditionScavengeEventUI::saleSeconds + 0.9f) << "no wait for a sale";
}

TEST_F(ScavengePanelTest, AFindThatCannotBeStagedIsReportedAndTheFlowGoesOn) {
    OpenAndRoll([] { throw std::runtime_error("no such item"); });
    RunFor(settle);
    EXPECT_TRUE(Find("confirm").IsActiveSelf());
    ASSERT_FALSE(analytics.errors.empty());
    EXPECT_THAT(analytics.errors.back(), HasSubstr("no such item"));
}

}  // namespace
}  // namespace rm
