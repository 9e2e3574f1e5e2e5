/*
 * Gives the run's tests a small stage to play and a finger to play it with. The stage is JSON text
 * with three words left open, which are filled in from the caller's arguments. Taps find an object
 * by the end of its path, aim at its centre in window pixels and go through the same raycast and
 * pointer as real input, so a covered or off-screen button fails the test.
 */
#include "run_scene_taps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/canvas/canvas_points.h"
#include "engine/canvas/canvas_raycast.h"
#include "engine/canvas/graphic.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scenes.h"
#include "support/offscreen_display.h"
#include "support/replaced.h"

namespace rm {
namespace {

// CHEST_ITEMS, ENEMY_HEALTH and DAYS stand bare where values belong, so this is not valid JSON
// until RunTestStage has replaced all three.
constexpr std::string_view stageTemplate = R"({
    "themes": {"moor": {"background": "scenery/ground_moor", "mask": "scenery/day_mask"}},
    "difficulties": {"default": {"type": "Default", "title": "sys_battle_difficulty_default", "sprite": "icons/swords"}},
    "battles": {
        "battle_test": {
            "difficulty": "default",
            "waves": [{"enemy": "zombie", "count": 2, "startTime": 0, "spawnInterval": [0.5, 0.5], "spawnX": [-1, 1],
                       "softCurrency": [0.5, 0.5]}],
            "items": {"initialContainerItems": CHEST_ITEMS, "rollItemSequence": ["bomb_t1"], "rollAdItemChance": 0,
                      "luckyItemChance": 0}
        }
    },
    "backpacks": {
        "test": {"maxItemBubbleAds": 0, "adOffers": {"CellItem": 1}, "items": {"slingshot_t1": 1},
                 "cellPieces": {"cell_single": 1}}
    },
    "events": {
        "walk": {"kind": "noop"},
        "battle_test": {"kind": "battle", "config": "battle_test"},
        "expedition_moor": {"kind": "expedition", "config": "expedition_moor"},
        "sleep_tent": {"kind": "sleep", "config": "sleep_moor"}
    },
    "stages": [{
        "name": "stage_test", "theme": "moor", "playEnergyCost": 0, "battleVictoryBaseSoftCurrency": 20,
        "stageEnemyBaseHealth": ENEMY_HEALTH, "stageEnemyBaseDamage": 1, "victoryReward": {"SC": [10, 10]},
        "backpack": "test", "expeditions": ["expedition_moor"],
        "days": DAYS
    }]
})";

Vec2 Centre(const SceneObject& object) {
    return CanvasPoints::LocalToWindow(object, object.Layout().LocalRect().Center());
}

}  // namespace

// The replacements run one after another over the whole text, so chestItems must not itself
// contain the words ENEMY_HEALTH or DAYS. An enemyHealth of 30 yields "stageEnemyBaseHealth": 30.
std::string RunTestStage(std::string_view chestItems, int enemyHealth, std::string_view days) {
    const std::string withItems = Replaced(stageTemplate, "CHEST_ITEMS", chestItems);
    return Replaced(Replaced(withItems, "ENEMY_HEALTH", std::to_string(enemyHealth)), "DAYS", days);
}

SceneObject& FindInRun(const std::string& path) {
    SceneObject* found = nullptr;
    // Inactive objects are included, so a test can ask about something hidden. The slash put
    // before the path keeps "action" from matching an object named "reaction", and returning false
    // at the first match ends the walk.
    Scenes::Walk(Search::IncludeInactive, [&](SceneObject& object) {
        if (object.Path().ends_with("/" + path)) found = &object;
        return found == nullptr;
    });
    if (!found) throw std::runtime_error("nothing lies at " + path);
    return *found;
}

bool TappableInRun(const std::string& path) {
    SceneObject& object = FindInRun(path);
    const Vec2 point = Centre(object);
    // A button slid off the screen is out of the finger's reach.
    const PixelRect window = Screen::Viewport();
    if (point.x < window.x || point.y < window.y || point.x > window.x + window.width ||
        point.y > window.y + window.height) {
        return false;
    }
    const Ref<Graphic> topmost = CanvasRaycast::Topmost(point);
    // The graphic hit may be a part of the object, such as a label on a button, so being within it
    // is enough. A point with no graphic under it gives a null reference, which counts as not
    // tappable.
    return Pointer::InterfaceInputEnabled() && topmost && topmost->Object().IsWithin(object);
}

void TapInRun(const std::string& path) {
    const Vec2 point = Centre(FindInRun(path));
    // Looked up before the check so that the failure message can name what was hit.
    const Ref<Graphic> topmost = CanvasRaycast::Topmost(point);
    ASSERT_TRUE(TappableInRun(path)) << path << " is covered by "
                                     << (topmost ? topmost->Object().Path() : std::string("nothing"))
                                     << (Pointer::InterfaceInputEnabled() ? "" : ", and input is off");
    // Press and release come with no frame between them; nothing has answered the tap until the
    // caller runs one.
    Pointer::Down(1, point);
    Pointer::Up(1, point);
}

void SaveRunPicture(const OffscreenDisplay& display, const std::string& name, int height) {
    // The folder is made under the working directory. The height in the file name keeps pictures
    // of different shapes from overwriting one another.
    const std::filesystem::path folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    display.SavePicture(folder / (name + "_" + std::to_string(height) + ".png"));
}

}  // namespace rm
