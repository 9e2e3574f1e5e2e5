/*
 * Builds the scene that the day-event tests run in and lets them find, tap and read its controls.
 * The constructor sets the window, the texts and, on request, the backpack's data, and only then
 * loads the scene with its camera, road, hero and canvas. A KeptDayLog is hung in the screen's log
 * tab and set as its log. Find searches the roots kept from that build, and Tap, Tappable and
 * Caption go through it.
 */
#include "content/day_event_fixture.h"

#include <algorithm>

#include "content/fight/actor_rigs.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/road.h"
#include "content/fight/road_scroll.h"
#include "content/gameplay/backpack_screen.h"
#include "content/gameplay/day_event_screen.h"
#include "content/gameplay/emote_bubble.h"
#include "content/kit/inline_glyphs.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/canvas_raycast.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "engine/text/text_style.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "foundation/widgets/pressable_button.h"
#include "merge/backpack_item_database.h"
#include "merge/backpack_tutorial_ui.h"
#include "merge/merge_system_runtime.h"
#include "platform/preferences.h"
#include "runui/day_event_main_ui.h"
#include "runui/emote_ui.h"
#include "runui/idle_detector.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

constexpr int screenWidth = 1080;
/// A backpack cell of 1.26 world units is 136 canvas units: a 9:16 screen is 17.78 units tall.
constexpr float orthographicSize = 8.89f;
constexpr float referenceShape = 16.0f / 9;
/// Where the hero stands while the day runs: on the road, just above the panel.
constexpr Vec2 heroAt{0, 2.3f};
constexpr float lineHeight = 64;
const std::string sceneName = "Day event";

}  // namespace

// Keeps the entry at once and adds a line for it only if lines is set. The returned sequence is
// nothing but a pause, so a caller that chains on it waits 0.3 s for an entry that is already in.
Sequence KeptDayLog::Push(const DayStageLog& log, int modifiers, float wait) {
    entries.push_back({log.description, modifiers, wait});
    if (lines) {
        // The width of 0 is a placeholder: the column layout around the lines controls the width
        // of its children.
        const Builder line = Builder(*lines).Box("entry").Size({0, lineHeight});
        Text& text = kit::Paragraph(line, log.description);
        text.style.horizontal = HorizontalAlignment::Left;
        text.style.fontSize = kit::TextSize::small;
        // A long entry shrinks, to 0.7 of the small size at the least, instead of wrapping, so
        // that it keeps to its one row.
        text.style.wrap = false;
        text.style.autoSize = true;
        text.style.minSize = kit::TextSize::small * 0.7f;
        text.style.maxSize = kit::TextSize::small;
    }
    Sequence push = Sequence::Create(this);
    push.AppendInterval(pushSeconds);
    return push;
}

DayEventTest::DayEventTest(int height, bool withBackpack) {
    Screen::SetWindow({screenWidth, height});
    Localization::Load();
    kit::SetInlineGlyphs();
    if (withBackpack) {
        Preferences::SetInt(BackpackTutorialUI::PREFS_KEY, BackpackTutorialUI::seen);
        // A copy keeps a test's changes to the grid out of the shared database. The member is
        // declared before backpackSettings and so outlives it.
        grid = BackpackItemDatabase::Get().Grid().Copy();
        backpackSettings.grid = *grid;
        MergeSystemRuntime::Start(backpackSettings);
    }
    LoadScene(
        [this, height, withBackpack](SceneBuilder& scene) {
            auto& camera = scene.Root("camera").At(0, 0, -10).Add<Camera>();
            const float shape = static_cast<float>(height) / screenWidth;
            // On a screen taller than 16:9 the view grows with the shape, which keeps its width at
            // about 10 world units. At 2520 by 1080 the shape is 2.33, or 1.3125 times the
            // reference, and the size becomes 11.67. The max holds shorter screens at 8.89.
            camera.SetOrthographicSize(orthographicSize * std::max(1.0f, shape / referenceShape));
            // The screen's top edge, as the run's camera tells it: where the merchant walks in from. Left as the
            // test before had it, the walk takes as long as that test's screen was tall.
            Enemies().topScreenHeightWorldUnit.SetValue(camera.OrthographicSize());
            BuildRoad(scene.Root("road"), RoadTheme::Moor).speed = 0;
            const Builder walker = scene.Root("hero").At(heroAt.x, heroAt.y);
            BuildActor(walker, HeroLook());
            emotes = &BuildEmoteBubble(walker);
            hero = walker.Object();
            Enemies().playerPositionY.SetValue(heroAt.y);

            const Builder canvas = scene.Root("canvas").Size({1, 1});
            canvas.Add<Canvas>();
            canvas.Add<EventSystemSingleton>();
            screen = &BuildDayEventScreen(canvas);
            if (withBackpack) {
                BuildBackpackScreen(canvas.Box("backpack"), {.popUps = popUps, .increaseRandomWeaponTier = &tierRaise});
            }
            const Builder lines =
                Builder(*screen->tabRT->Object().FindChild("log")).Box("lines").Stretch({10, 10, 10, 10});
            auto& column = lines.Add<ColumnLayout>();
            column.controlChildWidth = true;
            log = &lines.Add<KeptDayLog>();
            log->lines = lines.Object();
            log->overlay = &lines.Layout();
            screen->dayLogManager = log;
            // Find goes through these in order, so a name present under both resolves to the one
            // on the canvas.
            roots = {canvas.Object(), hero};
        },
        sceneName);
}

DayEventTest::~DayEventTest() {
    // The members are still alive here, which matters because the backpack screen was given the
    // address of tierRaise.
    Scenes::Unload(sceneName);
    RunFrames(2);
    // These settings are static and would otherwise carry over into the next test of the same
    // process.
    Pointer::SetInterfaceInput(true);
    EventSystemSingleton::PreventInputStateChange = false;
    IdleDetector::Settings::showEmoteOnIdleStep = IdleDetector::defaultShowEmoteOnIdleStep;
    Time::SetScale(1);
}

SceneObject& DayEventTest::Find(const std::string& name) const {
    SceneObject* found = nullptr;
    for (const Ref<SceneObject>& root : roots) {
        root->Walk(Search::IncludeInactive, [&](SceneObject& object) {
            // Matches an object's whole name or the end of its path after a slash: action finds
            // panel/action but not panel/reaction. Inactive objects match too, so being found does
            // not mean being visible.
            if (object.name == name || object.Path().ends_with("/" + name)) found = &object;
            return found == nullptr;
        });
        if (found) return *found;
    }
    throw std::runtime_error("nothing is named " + name);
}

bool DayEventTest::Tappable(const std::string& name) const {
    SceneObject& object = Find(name);
    const Vec2 point = CanvasPoints::LocalToWindow(object, object.Layout().LocalRect().Center());
    // The topmost graphic may be the object or something inside it, so a button's own label does
    // not count as covering it.
    const Ref<Graphic> topmost = CanvasRaycast::Topmost(point);
    return Pointer::InterfaceInputEnabled() && topmost && topmost->Object().IsWithin(object);
}

void DayEventTest::Tap(const std::string& name) {
    SceneObject& object = Find(name);
    const Vec2 point = CanvasPoints::LocalToWindow(object, object.Layout().LocalRect().Center());
    const Ref<Graphic> topmost = CanvasRaycast::Topmost(point);
    // A failed assert leaves only Tap: no press is sent, and the calling test goes on with the
    // failure recorded.
    ASSERT_TRUE(Tappable(name)) << name << " is covered by "
                                << (topmost ? topmost->Object().Path() : std::string("nothing"))
                                << (Pointer::InterfaceInputEnabled() ? "" : ", and input is off");
    Pointer::Down(1, point);
    Pointer::Up(1, point);
    RunFrames();
}

const std::string& DayEventTest::Caption(const std::string& button) const {
    const PressableButton& pressable = Find(button).Get<PressableButton>();
    return pressable.IsPressed() ? pressable.CurrentPressedText() : pressable.CurrentUnpressedText();
}

}  // namespace rm
