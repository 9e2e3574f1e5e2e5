/*
 * Builds a run's backpack screen, its pop-up layer and the merge runtime, and drives them with a
 * simulated finger. The constructor sets process-wide state and starts the runtime; Load builds
 * the scene and fills the screen and pop-up pointers, Open shows the screen, and the offer, drag
 * and release helpers need that scene. Finger positions are worked out in window points from where
 * the cells and items currently lie. The drag helpers run frames between steps so that the screen
 * can react.
 */
#include "content/backpack_fixture.h"

#include "content/gameplay/backpack_items.h"
#include "content/gameplay/backpack_screen.h"
#include "content/gameplay/merge_extra_item_pop_up.h"
#include "content/kit/inline_glyphs.h"
#include "content/reveals/small_pop_ups.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_points.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_layout.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "foundation/camera/player_camera.h"
#include "foundation/scene_helpers/player_camera_reference_to_canvas.h"
#include "merge/backpack_item_database.h"
#include "merge/backpack_tutorial_ui.h"
#include "merge/backpack_ui.h"
#include "merge/item_merge_pivot.h"
#include "merge/merge_grid_cell_ui.h"
#include "merge/merge_item.h"
#include "merge/merge_manager_ui.h"
#include "merge/merge_staging_area.h"
#include "merge/merge_system_runtime.h"
#include "merge/mergeable_merge_item.h"
#include "platform/preferences.h"
#include "run/run_session_manager.h"
#include "ui/pop_up_layer.h"
#include "ui/stack/canvas_controller.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

const std::string sceneName = "Backpack";
constexpr int popUpOrder = 40;
constexpr int maxOffersByAd = 3;
constexpr int dragSteps = 8;
/// A backpack cell of 1.26 world units is 136 canvas units.
constexpr float runOrthographicSize = 8.89f;
constexpr float cameraDepth = -10;

}  // namespace

BackpackTest::BackpackTest() {
    Screen::SetWindow({1080, 1920});
    Localization::Load();
    kit::SetInlineGlyphs();
    privilegeCards.featureID = "privilege_cards";
    // A copy, so that what a test does to its grid does not reach the shared database.
    gridTemplate = BackpackItemDatabase::Get().Grid().Copy();
    settings.grid = *gridTemplate;
    settings.maxItemBubbleAds = maxOffersByAd;
    RunSessionManager::CanShowAds = true;
    MergeSystemRuntime::Start(settings);
}

BackpackTest::~BackpackTest() {
    // The scene goes first, with frames to finish unloading, before the shared settings are put
    // back. Those outlive the test, so a value left behind would reach the next one.
    Scenes::Unload(sceneName);
    RunFrames(2);
    Screen::SetWindow({1080, 1920});
    CanvasController::ClearAll();
    Pointer::SetInterfaceInput(true);
    Time::SetScale(1);
    RunSessionManager::CanShowAds = false;
}

void BackpackTest::Load(bool hintSeen) {
    Preferences::SetInt(BackpackTutorialUI::PREFS_KEY, hintSeen ? BackpackTutorialUI::seen : 0);
    // The screen is given the addresses of this template and the next. Adding to a deque's end
    // leaves references to earlier elements valid; in a vector the second addition could move the
    // first.
    const Template& extraItem = templates.emplace_back(
        "extra item", [this](Builder root) { BuildMergeExtraItemPopUp(root, popUps, toasts, privilegeCards); });
    const Template& hint =
        templates.emplace_back("hint", [this](Builder root) { BuildBackpackTutorialPopUp(root, popUps); });
    LoadScene(
        [&](SceneBuilder& scene) {
            // The run's camera, whose space the run's interface lives in, as in the gameplay scene.
            Builder eye = scene.Root("camera").At(0, 0, cameraDepth);
            // The size is half the view's height: 17.78 world units over 1920 pixels is about 108
            // to the unit, and 1.26 times 108 is about 136.
            eye.Add<Camera>().SetOrthographicSize(runOrthographicSize);
            auto& camera = eye.Add<PlayerCamera>();
            camera.topScreenHeightWorldUnit = &screenTop;
            camera.bottomScreenHeightWorldUnit = &screenBottom;
            const Builder ui = scene.Root("ui").Size({1, 1});
            ui.Add<Canvas>();
            ui.Add<PlayerCameraReferenceToCanvas>();
            ui.Add<EventSystemSingleton>();
            const Builder backpack = ui.Box("backpack");
            BuildBackpackScreen(backpack, {.popUps = popUps,
                                           .extraItemPopUp = &extraItem,
                                           .tutorialPopUp = &hint,
                                           .increaseRandomWeaponTier = &tierRaise});
            screen = &backpack.Get<BackpackUI>();
            popUpController = &AddPopUpLayer(scene.Root("pop_ups"), popUps, popUpOrder);
        },
        sceneName);
}

void BackpackTest::Open() {
    screen->ShowStagingArea();
    screen->DOOpen(settings);
    RunFor(settleSeconds);
}

MergeItem& BackpackTest::Offer(const std::string& id, int tier, int position, bool lockedByAD) {
    MergeItem& item = screen->InstantiateToStagingArea(
        {.mergeItemTemplate = &BackpackItemTemplate(id, tier), .position = position, .lockedByAD = lockedByAD});
    RunFor(settleSeconds);
    return item;
}

MergeItem& BackpackTest::OfferPiece(const std::string& id, int position, bool lockedByAD) {
    MergeItem& item = screen->InstantiateToStagingArea(
        {.mergeItemTemplate = &CellPieceTemplate(id), .position = position, .lockedByAD = lockedByAD});
    RunFor(settleSeconds);
    return item;
}

MergeableMergeItem& BackpackTest::PlaceFirst(const std::string& id, int tier, Vec2Int cell) {
    return screen->PlaceInitialItem(Grid(), cell, &BackpackItemTemplate(id, tier));
}

Vec2 BackpackTest::CellPoint(Vec2Int cell) const {
    const auto centre = [this](Vec2Int at) {
        const SceneObject& view = CellView(at)->Object();
        return CanvasPoints::WorldToWindow(view, view.Position());
    };
    // Extrapolates from two cells, so the grid must have (0, 0) and (1, 1) and even spacing. With
    // those centres at (200, 800) and (336, 664) the step is (136, -136), and cell (2, 3) lies at
    // (472, 392).
    const Vec2 origin = centre({0, 0});
    return origin + (centre({1, 1}) - origin) * Vec2(cell);
}

Vec2 BackpackTest::Grip(const MergeItem& item) {
    const SceneObject& hotSpot = item.mergePivot->Object();
    return CanvasPoints::LocalToWindow(hotSpot, hotSpot.Layout().LocalRect().Center());
}

void BackpackTest::PickUpAndMove(MergeItem& item, Vec2Int cell) {
    // The finger keeps its grip on the item: to put the placing cell on `cell`, it moves by as much.
    const Vec2 placing = CanvasPoints::WorldToWindow(item.Object(), item.Object().Position());
    // For a placing point of (500, 300) held at (520, 340) the grip is (20, 40); to reach a cell
    // at (472, 392) the finger goes to (492, 432).
    const Vec2 grip = Grip(item) - placing;
    PickUpAndMoveFinger(item, CellPoint(cell) + grip);
    // Set last, because moving the finger clears it.
    aimedAt = {cell, grip};
}

void BackpackTest::PickUpAndMoveFinger(MergeItem& item, Vec2 point) {
    const Vec2 grip = Grip(item);
    Pointer::Down(1, grip);
    RunFrames();
    for (int i = 1; i <= dragSteps; ++i) {
        // Divides as floating point: the fourth of eight steps is halfway and the last lands on
        // the point. The frame after each move lets the drag follow.
        Pointer::Move(1, grip + (point - grip) * (static_cast<float>(i) / dragSteps));
        RunFrames();
    }
    held = point;
    aimedAt.reset();
}

void BackpackTest::Release(double seconds) {
    // A piece's drag opens the bag out and the view eases smaller with it: the finger follows the cell it aims at.
    if (aimedAt) {
        // Worked out again from the view as it is now, and given a frame, so that the item follows
        // to the cell before the finger lifts.
        held = CellPoint(aimedAt->first) + aimedAt->second;
        Pointer::Move(1, held);
        RunFrames();
    }
    Pointer::Up(1, held);
    RunFor(seconds);
}

void BackpackTest::DragTo(MergeItem& item, Vec2Int cell) {
    PickUpAndMove(item, cell);
    Release();
}

void BackpackTest::DragOnto(MergeItem& item, MergeItem& partner) {
    // The partner's point is read before the press and is not corrected on release, since no cell
    // is aimed at.
    PickUpAndMoveFinger(item, Grip(partner));
    Release();
}

MergeGridSO& BackpackTest::Grid() const {
    return MergeSystemRuntime::instance->RuntimeGrid();
}

int BackpackTest::Staged() const {
    return static_cast<int>(screen->GetStagingAreaItems().size());
}

bool BackpackTest::InRow(MergeItem& item) const {
    return screen->mergeManagerUI->GetStagingArea()->Contains(item) &&
           item.Object().Parent() == screen->GetStagingAreaTransform();
}

MergeItem* BackpackTest::PlacedAt(Vec2Int cell) const {
    for (const Ref<MergeItem>& item : Grid().GetPlacedItems()) {
        // Matches the placing cell alone: a larger item is not found by the other cells it covers.
        if (item && item->PlacedGridPosition == cell) return item.Get();
    }
    return nullptr;
}

Ref<MergeGridCellUI> BackpackTest::CellView(Vec2Int cell) const {
    return screen->mergeManagerUI->CellView(cell);
}

void BackpackTest::TapBesidePopUp() {
    const Vec2 point = Screen::CanvasToWindow({60, 200});
    // Pressed and lifted at one point with no move between, so that it is a tap and not a drag.
    Pointer::Down(1, point);
    Pointer::Up(1, point);
    RunFor(settleSeconds);
}

}  // namespace rm
