/*
 * Sends pop-up requests over a channel and checks how the controller stacks them, locks input and
 * closes them. The fixture builds a layer with an event system, a header and a pop-up layer
 * resting at order 3, and records the static show and destroy events as words in one string. Push
 * makes a template, requests it and returns the screen just built, which a test then steers
 * through the flags of GatedPopUp. Closing has two stages: the request takes a pop-up off the
 * count at once, while its object goes in later frames, so the tests run frames before they count
 * children.
 */
#include <deque>

#include "engine/canvas/canvas.h"
#include "engine/input/pointer.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "support/engine_test.h"
#include "ui/header_layer.h"
#include "ui/pop_up_layer.h"
#include "ui/popups/info_pop_up_screen.h"
#include "ui/popups/please_wait_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/popups/pop_up_controller.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

constexpr int popUpOrder = 20;  // Clears the header.

/// Closes by the background only once let, and finishes closing only when told.
class GatedPopUp final : public PopUpScreen {
public:
    bool mayClose = true;
    bool holdsCompletion = false;
    bool keepsInputOff = false;
    // The completion put aside while holdsCompletion is set; a test calls it to let the close
    // finish.
    Completion pending;

    void OnTouchBackground() override {
        if (mayClose) PopUpScreen::OnTouchBackground();
    }
    // With holdsCompletion set, the base still does its part of closing but gets a null
    // completion, so it can't report the end itself. The real one waits in pending.
    void OnWillDestroy(Completion completion) override {
        if (!holdsCompletion) return PopUpScreen::OnWillDestroy(std::move(completion));
        PopUpScreen::OnWillDestroy(nullptr);
        pending = std::move(completion);
    }

protected:
    // The base call is what turns input back on, so skipping it leaves input off after the
    // animation.
    void OnShowAnimationEnded() override {
        if (!keepsInputOff) PopUpScreen::OnShowAnimationEnded();
    }
};

// Fills the root that a template hands over. The canvas gets its order here, before the controller
// stacks the pop-up, and an InfoPopUpScreen also needs the texts and close button that its tests
// read.
template <class T>
void BuildPopUp(Builder root, PopUpChannelSO& channel) {
    root.Stretch();
    auto& screen = root.Add<T>();
    screen.canvas = &root.Add<Canvas>();
    screen.canvas->sortingOrder = popUpOrder;
    screen.popUpChannelSO = &channel;
    if constexpr (std::same_as<T, InfoPopUpScreen>) {
        screen.titleText = &root.Box("title").Add<Text>();
        screen.infoText = &root.Box("text").Add<Text>();
        screen.closeButton = root.Box("close").Object();
    }
}

class PopUpsTest : public EngineTest {
protected:
    PopUpsTest() {
        Builder layer(SceneObject::Create("pop-ups"));
        layer.Add<EventSystemSingleton>();
        header = &AddHeader(layer);
        controller = &AddPopUpLayer(layer, channel, 3);
        PopUpScreen::OnShowEvent.Add(this, [this](Ref<PopUpScreen>) { events += "shown "; });
        PopUpScreen::OnDestroyEvent.Add(this, [this](Ref<PopUpScreen>) { events += "closing "; });
    }
    // The canvas stack, interface input and time scale are static and outlive the fixture, so they
    // are put back for the next test; one test here leaves the scale at 0.
    ~PopUpsTest() override {
        CanvasController::ClearAll();
        Pointer::SetInterfaceInput(true);
        Time::SetScale(1);
    }

    // Reads the last child straight after the request, so it relies on the push building the
    // screen at once and adding it at the end.
    template <class T = GatedPopUp>
    T& Push(std::any parameter = {}) {
        channel.RequestPush(&Make<T>(), std::move(parameter));
        return *controller->contentRoot->Children().back()->template Find<T>();
    }
    template <class T>
    const Template& Make() {
        return templates.emplace_back("pop-up", [this](Builder root) { BuildPopUp<T>(root, channel); });
    }
    const Canvas& OwnCanvas() const { return *controller->ownCanvas; }

    PopUpChannelSO channel{"pop-ups"};
    // A deque, because adding at its end leaves earlier templates where they are, and requests
    // pass pointers to them.
    std::deque<Template> templates;
    PopUpController* controller;
    HeaderController* header;
    std::string events;
};

TEST_F(PopUpsTest, StackedPopUpsSortAboveOneAnotherAndTheLayerFollowsTheTop) {
    EXPECT_FALSE(OwnCanvas().IsEnabled());
    GatedPopUp& first = Push();
    GatedPopUp& second = Push();
    // Template orders add up along the stack: the first sorts at 20, the second at 20 + 20 = 40,
    // and SortingOrder() of the second gives 41.
    EXPECT_EQ(first.OwnCanvas().sortingOrder, popUpOrder);
    EXPECT_EQ(second.OwnCanvas().sortingOrder, 2 * popUpOrder);
    EXPECT_EQ(second.SortingOrder(), 2 * popUpOrder + 1);
    EXPECT_EQ(OwnCanvas().sortingOrder, 2 * popUpOrder);
    EXPECT_EQ(header->Owners().size(), 2u);

    channel.RequestPop();
    EXPECT_EQ(OwnCanvas().sortingOrder, popUpOrder);
    channel.RequestPop();
    // One pop more than was pushed. It must tell no one, which the two "closing" words below
    // confirm, and the layer falls back to its own order of 3.
    channel.RequestPop();
    EXPECT_EQ(OwnCanvas().sortingOrder, 3);
    EXPECT_FALSE(OwnCanvas().IsEnabled());
    EXPECT_TRUE(header->Owners().empty());
    EXPECT_EQ(events, "shown shown closing closing ") << "Also without a route id";
    RunFrames();
    EXPECT_EQ(controller->contentRoot->ChildCount(), 0);
}

TEST_F(PopUpsTest, InputIsOffWhileItScalesInEvenWhenPaused) {
    Time::SetScale(0);
    GatedPopUp& popUp = Push();
    EXPECT_FALSE(EventSystemSingleton::IsEnabled());
    EXPECT_FLOAT_EQ(popUp.Object().LocalScale().x, PopUpScreen::showStartScale);
    // The scale is 0, so the animation can end only by real time: it is still going after 0.2
    // seconds and done by 0.35.
    RunFor(0.2);
    EXPECT_FALSE(EventSystemSingleton::IsEnabled());
    RunFor(0.15);
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    EXPECT_FLOAT_EQ(popUp.Object().LocalScale().x, 1);

    GatedPopUp& keeper = Push();
    keeper.keepsInputOff = true;
    RunFor(0.4);
    EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "It said it would turn input on itself";
}

TEST_F(PopUpsTest, APopUpClosedWhileScalingInGivesInputBack) {
    Push();
    RunFor(0.1);
    channel.RequestPop();
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    // Runs past the moment the scaling would have ended, so that a leftover animation would show
    // if it touched input.
    RunFor(0.4);
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());

    // Two locks taken in the same frame; closing both together has to release both.
    Push();
    Push();
    channel.RequestPopAll();
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    EXPECT_EQ(controller->Count(), 0);
}

TEST_F(PopUpsTest, APopUpStaysUpUntilItFinishesClosing) {
    GatedPopUp& slow = Push();
    slow.holdsCompletion = true;
    channel.RequestPop();
    EXPECT_EQ(controller->Count(), 0);
    EXPECT_TRUE(slow.OwnCanvas().IsEnabled());
    // The closing pop-up is off the count but still holds its order of 20, so the next one goes to
    // 40.
    GatedPopUp& next = Push();
    EXPECT_EQ(next.OwnCanvas().sortingOrder, 2 * popUpOrder) << "Still stacked above the closing one";

    slow.pending();
    EXPECT_FALSE(slow.OwnCanvas().IsEnabled());
    // The completion hides the canvas at once; the object itself goes with the frames, leaving
    // just the next pop-up.
    RunFrames();
    EXPECT_EQ(controller->contentRoot->ChildCount(), 1);
}

TEST_F(PopUpsTest, ABackgroundTapClosesOnlyWhenThePopUpLetsIt) {
    GatedPopUp& popUp = Push();
    popUp.mayClose = false;
    popUp.OnTouchBackground();
    EXPECT_EQ(controller->Count(), 1);
    popUp.mayClose = true;
    popUp.OnTouchBackground();
    EXPECT_EQ(controller->Count(), 0);
}

TEST_F(PopUpsTest, ThePleaseWaitPopUpNeitherLocksInputNorTellsAnyone) {
    Push<PleaseWaitPopUpScreen>();
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    EXPECT_TRUE(header->Owners().empty());
    channel.RequestPop();
    EXPECT_EQ(events, "");
    EXPECT_FALSE(OwnCanvas().IsEnabled());
}

TEST_F(PopUpsTest, TheInfoPopUpShowsItsTextsAndRunsItsCloseFirst) {
    std::string closed;
    // The callback copies the events told so far, so the copy shows whether it ran before or after
    // "closing " was added.
    InfoPopUpScreen& info = Push<InfoPopUpScreen>(
        InfoPopUpScreen::InfoParams{"Something went wrong (115586)", "Error", false, [&] { closed = events; }});
    EXPECT_EQ(info.titleText->Content(), "Error");
    EXPECT_EQ(info.infoText->Content(), "Something went wrong (115586)");
    EXPECT_TRUE(info.closeButton->IsActiveSelf());
    info.Continue();
    EXPECT_EQ(closed, "shown ") << "Run before the pop-up begins to close";
    EXPECT_EQ(events, "shown closing ");

    InfoPopUpScreen& bare = Push<InfoPopUpScreen>(InfoPopUpScreen::InfoParams{.noButtons = true});
    EXPECT_FALSE(bare.closeButton->IsActiveSelf());
    InfoPopUpScreen& defaults = Push<InfoPopUpScreen>(42);
    EXPECT_TRUE(defaults.closeButton->IsActiveSelf()) << "A parameter of another type reads as the defaults";
}

}  // namespace
}  // namespace rm
