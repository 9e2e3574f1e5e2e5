/*
 * Drives an ActionController through its ActionChannelSO and checks the stack of screens that
 * results: their sorting orders, the background's look, the calls that reach a screen and the
 * queue of screens waiting for a pop. The fixture wires the layer by hand, and Make supplies
 * templates whose LoggedScreen writes into the fixture's log, while the show and destroy events of
 * ActionScreen fill a second string. Requests take effect inside the call, so the tests compare
 * both strings straight after it. Frames are run only before counting the objects left under the
 * content root.
 */
#include <deque>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "ui/actions/action_channel_so.h"
#include "ui/actions/action_controller.h"
#include "ui/actions/action_screen.h"
#include "ui/header/header_controller.h"
#include "ui/header_layer.h"

namespace rm {
namespace {

// Orders add up along the stack: a second screen of 30 over a first one sorts at 60. The layer's
// own order of 5 does not enter that sum.
constexpr int screenOrder = 30;
constexpr int layerOrder = 5;

/// Says what happens to it in the shared log, by the name its parameter gives it.
class LoggedScreen final : public ActionScreen {
public:
    // Borrowed from the fixture. The template sets it while it builds the screen, and the
    // overrides below dereference it unchecked.
    std::string* log = nullptr;
    std::string name;

    // The pointer form of any_cast yields null on another type instead of throwing, so a screen
    // pushed without a std::string keeps an empty name. A bare literal would arrive as a const
    // char* and not match, which is why the tests wrap their names in std::string.
    void OnConstruct(const std::any& parameter) override {
        ActionScreen::OnConstruct(parameter);
        if (const auto* given = std::any_cast<std::string>(&parameter)) name = *given;
    }
    void OnShow(const std::any& parameter) override {
        ActionScreen::OnShow(parameter);
        *log += "show " + name + ", ";
    }
    void OnTouchPointerDownBackground() override { *log += "down " + name + ", "; }
    // The entry is written before the base receives the completion, so it stands in the log ahead
    // of anything that finishing the close sets off.
    void OnWillDestroy(Completion completion) override {
        *log += "close " + name + ", ";
        ActionScreen::OnWillDestroy(std::move(completion));
    }
};

class ActionScreensTest : public EngineTest {
protected:
    ActionScreensTest() {
        Builder layer(SceneObject::Create("actions"));
        header = &AddHeader(layer);
        // The layer is inactive while its parts are added and wired, and is switched on at the
        // end, so the controller becomes active with every reference already set.
        layer.Size({1, 1}).Object().SetActive(false);
        auto& own = layer.Add<Canvas>();
        own.sortingOrder = layerOrder;
        const Builder background = layer.Box("background").Stretch();
        controller = &layer.Add<ActionController>();
        controller->actionChannelSO = &channel;
        controller->ownCanvas = &own;
        controller->backgroundCanvas = &background.Add<Canvas>();
        controller->backgroundPattern = background.Box("pattern").Object();
        controller->backgroundVignetteUp = background.Box("vignette_up").Object();
        controller->backgroundVignetteDown = background.Box("vignette_down").Object();
        controller->contentRoot = layer.Box("content").Stretch().Object();
        layer.Object().SetActive(true);
        // Both events are static members of ActionScreen, so they report a screen whichever
        // controller shows it.
        ActionScreen::OnShowEvent.Add(this, [this](Ref<ActionScreen>) { events += "shown "; });
        ActionScreen::OnDestroyEvent.Add(this, [this](Ref<ActionScreen>) { events += "closing "; });
    }
    // The canvas stack is static and outlives the fixture; a screen still open at the end of a
    // test would otherwise stay on it for the next one.
    ~ActionScreensTest() override { CanvasController::ClearAll(); }

    // The channel is handed a pointer to the template, so templates live in a deque: adding at its
    // end leaves the addresses of earlier elements valid, where a vector could move them. The
    // flags are captured by value because they are gone by the time the template is built.
    const Template* Make(bool noPattern = false, bool noVignette = false) {
        return &templates.emplace_back("action", [this, noPattern, noVignette](Builder root) {
            root.Stretch();
            auto& screen = root.Add<LoggedScreen>();
            screen.canvas = &root.Add<Canvas>();
            screen.canvas->sortingOrder = screenOrder;
            screen.actionChannelSO = &channel;
            screen.disableBackgroundPattern = noPattern;
            screen.disableBackgroundVignette = noVignette;
            screen.log = &log;
        });
    }
    // The newest screen is the last child. There must be one, since back() on an empty list is
    // undefined, so this is called right after a push.
    LoggedScreen& Top() const { return controller->contentRoot->Children().back()->Get<LoggedScreen>(); }
    const Canvas& Background() const { return *controller->backgroundCanvas; }
    bool Shows(const Ref<SceneObject>& part) const { return part->IsActiveSelf(); }

    ActionChannelSO channel{"actions"};
    std::deque<Template> templates;
    ActionController* controller;
    HeaderController* header;
    std::string log;
    std::string events;
};

TEST_F(ActionScreensTest, TheBackgroundSortsJustBelowTheTopScreenAndWearsItsLook) {
    EXPECT_FALSE(controller->ownCanvas->IsEnabled());
    EXPECT_FALSE(Background().IsEnabled());
    EXPECT_TRUE(Background().overrideSorting);

    // The two screens switch off opposite halves of the background, the lower one the pattern and
    // the upper one the vignettes. Each push or pop therefore has to flip all three parts.
    channel.RequestPush(Make(true, false), std::string("lower"));
    LoggedScreen& lower = Top();
    channel.RequestPush(Make(false, true), std::string("upper"));
    LoggedScreen& upper = Top();
    EXPECT_TRUE(controller->ownCanvas->IsEnabled());
    EXPECT_TRUE(Background().IsEnabled());
    EXPECT_EQ(upper.OwnCanvas().sortingOrder, 2 * screenOrder);
    // 30 + 30 - 1 = 59 puts the background above the lower screen at 30 and below the upper one at
    // 60.
    EXPECT_EQ(Background().sortingOrder, 2 * screenOrder - 1);
    EXPECT_TRUE(Shows(controller->backgroundPattern));
    EXPECT_FALSE(Shows(controller->backgroundVignetteUp));
    EXPECT_FALSE(Shows(controller->backgroundVignetteDown));
    // Each open screen holds the header as an owner of its own, so the header is released only
    // when the last of them closes.
    EXPECT_EQ(header->Owners().size(), 2u);

    channel.RequestPop();
    EXPECT_EQ(Background().sortingOrder, lower.OwnCanvas().sortingOrder - 1);
    EXPECT_FALSE(Shows(controller->backgroundPattern));
    EXPECT_TRUE(Shows(controller->backgroundVignetteUp));
    EXPECT_TRUE(Shows(controller->backgroundVignetteDown));

    channel.RequestPop();
    // One pop more than there are screens. It must do nothing, as the two closing entries below
    // confirm.
    channel.RequestPop();
    EXPECT_FALSE(controller->ownCanvas->IsEnabled());
    EXPECT_FALSE(Background().IsEnabled());
    EXPECT_TRUE(header->Owners().empty());
    EXPECT_EQ(events, "shown shown closing closing ") << "Also without a route id";
    // The stack is already empty here, but the screens' objects are counted only after frames have
    // run.
    RunFrames();
    EXPECT_EQ(controller->contentRoot->ChildCount(), 0);
}

TEST_F(ActionScreensTest, AScreenAskedForAfterThePopWaitsForIt) {
    channel.RequestPushAfterPop(Make(), std::string("first queued"));
    channel.RequestPushAfterPop(Make(), std::string("second queued"));
    EXPECT_EQ(controller->Count(), 0);
    EXPECT_FALSE(controller->ownCanvas->IsEnabled());
    // A pop that closes nothing does not release the queue either, so both screens go on waiting.
    channel.RequestPop();
    EXPECT_EQ(controller->WaitingCount(), 2) << "Nothing was open to pop";

    channel.RequestPush(Make(), std::string("chest"));
    EXPECT_EQ(log, "show chest, ");
    channel.RequestPop();
    // The first pop closes the chest and lets the first queued screen in; this one closes that
    // screen and lets in the second, which stays open. Each pop releases one waiting screen, in
    // the order they were asked for.
    channel.RequestPop();
    EXPECT_EQ(log, "show chest, close chest, show first queued, close first queued, show second queued, ");
    EXPECT_EQ(controller->Count(), 1);
    // The closed screen has left the stack before the next one joins, so the order starts again
    // from 30 and the background sits at 29, not 59.
    EXPECT_EQ(Background().sortingOrder, screenOrder - 1) << "In place of the one closed";
}

TEST_F(ActionScreensTest, PopAllShowsAndClosesEveryWaitingScreen) {
    channel.RequestPush(Make(), std::string("chest"));
    channel.RequestPushAfterPop(Make(), std::string("unlock"));
    channel.RequestPushAfterPop(Make(), std::string("stage"));
    // Waiting screens are not dropped: each is opened after the one before it has closed, and is
    // then closed in turn, so its show and close both take place.
    channel.RequestPopAll();
    EXPECT_EQ(log, "show chest, close chest, show unlock, close unlock, show stage, close stage, ");
    EXPECT_EQ(controller->WaitingCount(), 0);
    EXPECT_FALSE(controller->ownCanvas->IsEnabled());
    EXPECT_FALSE(Background().IsEnabled());
}

TEST_F(ActionScreensTest, BackgroundTapsGoToTheTopScreen) {
    controller->OnTouchBackground();
    controller->OnTouchPointerDownBackground();
    EXPECT_EQ(log, "") << "No screen to tell";

    channel.RequestPush(Make(), std::string("lower"));
    channel.RequestPush(Make(), std::string("upper"));
    // The press goes first because the tap closes the upper screen, after which a press would
    // reach the lower one. LoggedScreen does not override the tap, so the base class handles it,
    // and its closing is what the log records.
    controller->OnTouchPointerDownBackground();
    controller->OnTouchBackground();
    EXPECT_EQ(log, "show lower, show upper, down upper, close upper, ");
    EXPECT_EQ(controller->Count(), 1);
}

}  // namespace
}  // namespace rm
