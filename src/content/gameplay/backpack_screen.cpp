#include "content/gameplay/backpack_screen.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/gameplay/merge_extra_item_pop_up.h"
#include "content/gameplay/run_variables.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/reveals/small_pop_ups.h"
#include "content/shared_assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/constants.h"
#include "foundation/pools/particle_system_pool.h"
#include "foundation/pools/scene_object_pool.h"
#include "merge/backpack_tutorial_ui.h"
#include "merge/backpack_ui.h"
#include "merge/merge_grid_cell_ui.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_manager_ui.h"
#include "merge/merge_staging_area.h"

namespace rm {
namespace {

constexpr float cell = MergeManagerUI::CELL_SIZE;
constexpr int columns = MergeGridSO::defaultWidth;
constexpr int rows = MergeGridSO::defaultHeight;
constexpr Vec2 gridSize = Vec2(columns, rows) * cell;
/// The day-event panel's buttons keep the bottom of the screen.
constexpr float buttonsReserve = 250;
/// Tall enough for an item three cells tall, which the row lowers by a quarter of its height.
constexpr float stripHeight = 420;
constexpr float rowBelowStripCentre = 30;
constexpr float stripWellInset = 40;
constexpr float stagingMargin = 0.06f;
constexpr float bagAboveStrip = 30;
constexpr float bagCentre = buttonsReserve + stripHeight + bagAboveStrip + BagExpansion::fullSize.y / 2;
/// Between the bag frame and the outermost open cell: the frame at full size is the grid and this on each side.
constexpr Vec2 bagPadding = (BagExpansion::fullSize - gridSize) / 2.0f;
/// The bag of a new run shows the middle three columns and rows.
constexpr Vec2 bagStartSize = Vec2(3 * cell) + bagPadding * 2.0f;
/// The handle sits on the frame's top edge a fifth of the way up its own height.
constexpr Vec2 handleSize{300, 110};
constexpr float handlePivotY = 0.2f;
constexpr float handleAbove = handleSize.y * (1 - handlePivotY);
/// How high the top of the handle stands above the screen's bottom at full size over the three rows a run starts with.
constexpr float restingBagTop = bagCentre + bagStartSize.y / 2 + handleAbove;
/// What the hero and the day's strip keep of the screen's top above the open bag: on the shortest screen, all that a
/// bag of three rows at full size leaves.
constexpr float headroom = Screen::canvasWidth / Screen::widestAspect - restingBagTop;
constexpr Insets startMask{BagExpansion::maxSideInset, BagExpansion::maxEndInset, BagExpansion::maxSideInset,
                           BagExpansion::maxEndInset};
constexpr Vec2 containerSize{300, 300};
/// The cells' well, which a light cell art takes through its tint.
constexpr Color cellRest = Color::Hex(0x7a4626);
constexpr Color dragShadowColor = kit::Palette::ink.WithAlpha(0.4f);
/// Above the interface: merge sparks burst over the items.
constexpr int effectsOrder = 30;
constexpr int effectPoolSize = 8;
constexpr int textPoolSize = 4;

/// How high the top of the handle stands above the screen's bottom at full size, on a frame whose top edge stands
/// `frameTop` high in its parent.
constexpr float HandleTop(float frameTop) {
    return bagCentre + frameTop + handleAbove;
}

/// How much of its size the screen's contents take, about the top of the day panel's buttons, on a screen
/// `canvasHeight` tall with the bag's handle `bagTop` high at full size: a bag too tall for the screen, grown by chest
/// pieces or opened out by a piece's drag, is taken smaller, so that it leaves the hero his headroom above it. The
/// tallest bag on the shortest screen keeps cells 122 units wide.
float FitScale(float canvasHeight, float bagTop) {
    return std::clamp((canvasHeight - headroom - buttonsReserve) / (bagTop - buttonsReserve), 0.0f, 1.0f);
}

/// The handle's top at the screen's present shape, taken smaller as the bag's needs.
float Fitted(float bagTop) {
    return buttonsReserve + FitScale(Screen::CanvasSize().y, bagTop) * (bagTop - buttonsReserve);
}

/// The handle's top at full size as the bag is drawn: as it rests, or opening out for a piece's drag and shrinking
/// back after it.
float DrawnBagTop(const BackpackUI& screen) {
    const BagExpansion& bag = screen.bagExpansion;
    float top = bag.SettledTop();
    if (bag.frame) {
        const RectLayout& rect = bag.frame->Layout();
        top = std::max(top, rect.AnchoredPosition().y + rect.Size().y / 2);
    }
    return HandleTop(top);
}

/// Keeps the screen's contents at the scale that fits the bag as it is drawn to the screen's shape, about the top of
/// the buttons: a bag grown past the room, or opened out by a piece's drag, eases smaller as it takes its new shape, so
/// that the hero above it stays in sight.
class ScreenFit final : public Component {
public:
    Ref<BackpackUI> screen;

private:
    void OnStarted() override { Fit(true); }
    void OnRectResized() override { Fit(true); }
    void OnLateUpdate() override { Fit(false); }

    void Fit(bool atOnce) {
        const float height = Screen::CanvasSize().y;
        if (height <= 0 || !screen) return;
        RectLayout& layout = Object().Layout();
        if (const Vec2 pivot{0.5f, buttonsReserve / height}; layout.Pivot() != pivot) layout.SetPivot(pivot);
        const float target = FitScale(height, DrawnBagTop(*screen));
        const float now = Object().LocalScale().x;
        const float step = Time::Delta() / BagExpansion::resizeSeconds;
        const float scale = atOnce ? target : now + std::clamp(target - now, -step, step);
        if (scale != now) Object().SetLocalScale(scale);
    }
};

std::string Say(const std::string& key) {
    return Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, key);
}

/// A merge's burst takes the colour of the tier it reached, and grows with it.
struct MergeEffectLook {
    Color color;
    int stars;
};

constexpr MergeEffectLook tierTwo{kit::Palette::green, 10};
constexpr MergeEffectLook tierThree{kit::Palette::blue, 14};
constexpr MergeEffectLook tierFour{kit::Palette::violet, 20};

/// Stars bursting out of a merged cell in the colour of the tier it reached, with a soft flash behind them.
void BuildMergeBurst(Builder root, const MergeEffectLook& look) {
    auto& flash = root.Child("flash").Add<ParticleSystem>();
    flash.sprite = &Sprite::Get("effects/soft");
    flash.looping = false;
    flash.playOnEnable = false;
    flash.duration = 0.25f;
    flash.emissionRate = 0;
    flash.bursts = {{0, 1}};
    flash.lifetime = {0.25f, 0.25f};
    flash.speed = {0, 0};
    flash.size = {2.2f, 2.2f};
    flash.sizeOverLife = {0.6f, 1.4f};
    flash.startColor = kit::Palette::cream.WithAlpha(0.9f);
    flash.endColor = look.color.WithAlpha(0);
    flash.blend = BlendMode::Additive;
    flash.sortingLayer = Canvas::interfaceLayer;
    flash.sortingOrder = effectsOrder;

    auto& stars = root.Add<ParticleSystem>();
    stars.sprite = &Sprite::Get("effects/star");
    stars.looping = false;
    stars.playOnEnable = false;
    stars.duration = 0.6f;
    stars.emissionRate = 0;
    stars.bursts = {{0, look.stars}};
    stars.lifetime = {0.35f, 0.6f};
    stars.speed = {1.5f, 3.2f};
    stars.size = {0.45f, 0.7f};
    stars.sizeOverLife = {1, 0};
    stars.startColor = look.color;
    stars.endColor = look.color.WithAlpha(0);
    stars.sortingLayer = Canvas::interfaceLayer;
    stars.sortingOrder = effectsOrder + 1;
}

void BuildLevelUpText(Builder root) {
    root.Size({420, 90});
    Text& text = kit::Paragraph(root, Say("sys_backpack_levelup"));
    text.style.weight = FontWeight::Black;
    text.style.fontSize = kit::TextSize::label;
    text.style.wrap = false;
    text.color = kit::Palette::gold;
}

struct EffectAssets {
    Template levelUpText{"backpack level-up text", BuildLevelUpText};
    Template burstT2{"merge burst t2", [](Builder root) { BuildMergeBurst(root, tierTwo); }};
    Template burstT3{"merge burst t3", [](Builder root) { BuildMergeBurst(root, tierThree); }};
    Template burstT4{"merge burst t4", [](Builder root) { BuildMergeBurst(root, tierFour); }};
    ObjectPoolBehaviourChannel<Text> levelUpTexts{"backpack level-up texts"};
    ObjectPoolBehaviourChannel<ParticleSystem> burstsT2{"merge bursts t2"};
    ObjectPoolBehaviourChannel<ParticleSystem> burstsT3{"merge bursts t3"};
    ObjectPoolBehaviourChannel<ParticleSystem> burstsT4{"merge bursts t4"};
};

EffectAssets& Effects() {
    static EffectAssets assets;
    return assets;
}

void AddBurstPool(Builder effects, const char* name, const Template& burst,
                  ObjectPoolBehaviourChannel<ParticleSystem>& channel) {
    auto& pool = effects.Child(name).Add<ParticleSystemPool>();
    pool.itemTemplate = &burst;
    pool.channel = &channel;
    pool.maxPoolSize = effectPoolSize;
}

void BuildEffects(Builder screen, MergeManagerUI& hands) {
    EffectAssets& assets = Effects();
    const Builder effects = screen.Child("merge_effects");
    AddBurstPool(effects, "t2", assets.burstT2, assets.burstsT2);
    AddBurstPool(effects, "t3", assets.burstT3, assets.burstsT3);
    AddBurstPool(effects, "t4", assets.burstT4, assets.burstsT4);
    auto& texts = screen.Box("level_up_texts").Stretch().Add<SceneObjectPool<Text>>();
    texts.itemTemplate = &assets.levelUpText;
    texts.channel = &assets.levelUpTexts;
    texts.maxPoolSize = textPoolSize;
    hands.levelUpTextChannel = &assets.levelUpTexts;
    hands.levelUpFXChannelT2 = &assets.burstsT2;
    hands.levelUpFXChannelT3 = &assets.burstsT3;
    hands.levelUpFXChannelT4 = &assets.burstsT4;
    hands.canvasRT = screen.Object();
}

Builder BuildCells(Builder grid, MergeManagerUI& hands) {
    const Builder cells = grid.Box("cells").Stretch();
    cells.Add<RectMask>().insets = startMask;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Builder box = cells.Box(fmt::format("cell_{}_{}", column, row))
                                    .Size(Vec2(cell))
                                    .Place(Anchor::Center, {cell * static_cast<float>(column - columns / 2),
                                                            cell * static_cast<float>(rows / 2 - row)});
            auto& view = box.Add<MergeGridCellUI>();
            view.canvasGroup = box.Add<CanvasGroup>();
            Image& frame = box.Add<Image>();
            frame.raycastTarget = false;
            frame.color = cellRest;
            view.frameImage = frame;
            view.restColor = cellRest;
            view.unlockedSprite = &Sprite::Get("backpack/cell_open");
            view.lockedSprite = &Sprite::Get("backpack/cell_shut");
            hands.gridCells.emplace_back(view);
        }
    }
    return cells;
}

/// The bag: its border pieces behind the frame, the frame, the masked cells and the items placed on them.
void BuildBag(Builder backpack, BackpackUI& screen, MergeManagerUI& hands) {
    BagExpansion& bag = screen.bagExpansion;
    bag.padding = bagPadding;
    const Builder handle = backpack.Box("handle").Size(handleSize).Pivot({0.5f, handlePivotY});
    kit::Picture(handle, "backpack/handle");
    const Builder left = backpack.Box("pocket_left").Size({96, 300}).Pivot({0.75f, 0.5f});
    kit::Picture(left, "backpack/side_pocket");
    // Mirrored, so that its pivot too lies a quarter in from the bag's side.
    const Builder right = backpack.Box("pocket_right").Size({96, 300}).Pivot({0.75f, 0.5f}).Scale({-1, 1, 1});
    kit::Picture(right, "backpack/side_pocket");
    bag.topPiece = handle.Object();
    bag.leftPiece = left.Object();
    bag.rightPiece = right.Object();

    const Builder frame = backpack.Box("frame").Size(bagStartSize);
    kit::Backing(frame, "backpack/bag");
    bag.frame = frame.Object();

    const Builder grid = backpack.Box("grid").Size(gridSize);
    bag.rectMask2D = BuildCells(grid, hands).Get<RectMask>();
    hands.mergeGridRT = grid.Object();
    hands.placedItemsArea = grid.Box("placed").Stretch().Object();
}

void BuildStagingRow(Builder ui, BackpackUI& screen, MergeManagerUI& hands) {
    const Builder strip = ui.Box("staging_strip")
                              .Pin(Anchor::Bottom, {0, buttonsReserve})
                              .Size({BackpackUI::stagingAreaWidth, stripHeight});
    strip.Pivot(Anchor::Bottom);
    kit::Panel(strip.Box("well").Stretch({stripWellInset, 0, stripWellInset, 0}));
    screen.stagingAreaVisualRT = strip.Object();

    const Builder row = ui.Box("staging")
                            .Pin(Anchor::Bottom, {0, buttonsReserve - rowBelowStripCentre})
                            .Size({MergeStagingArea::screenWidth, stripHeight});
    row.Pivot(Anchor::Bottom);
    auto& staging = row.Add<MergeStagingArea>();
    staging.marginPercentage = stagingMargin;
    hands.stagingArea = staging;
}

}  // namespace

float OpenBagTop() {
    if (!BackpackUI::Instance) return restingBagTop;
    return Fitted(HandleTop(BackpackUI::Instance->bagExpansion.SettledTop()));
}

float OpenedOutBagTop() {
    const float opened = HandleTop(BagExpansion::fullSize.y / 2);
    if (!BackpackUI::Instance) return Fitted(opened);
    return Fitted(std::max(opened, HandleTop(BackpackUI::Instance->bagExpansion.SettledTop())));
}

void BuildBackpackScreen(Builder root, const BackpackScreenLinks& links) {
    root.Stretch();
    auto& canvas = root.Add<Canvas>();
    auto& screen = root.Add<BackpackUI>();
    auto& hands = root.Add<MergeManagerUI>();
    screen.canvas = canvas;
    screen.mergeManagerUI = hands;
    screen.increaseRandomWeaponTier = links.increaseRandomWeaponTier;
    screen.openAudio = AudioCueSO::Named("backpack_open");
    screen.closeAudio = AudioCueSO::Named("backpack_close");
    hands.popUpChannelSO = &links.popUps;
    hands.mergeExtraItemPopUpScreen = links.extraItemPopUp;
    hands.grabItemAudio = AudioCueSO::Named("backpack_grab");
    hands.itemActivePlaceAudio = AudioCueSO::Named("backpack_place");
    hands.itemSlotPlaceAudio = AudioCueSO::Named("backpack_piece_place");
    hands.itemActiveMergeT2Audio = AudioCueSO::Named("backpack_merge_t2");
    hands.itemActiveMergeT3Audio = AudioCueSO::Named("backpack_merge_t3");
    hands.itemActiveMergeT4Audio = AudioCueSO::Named("backpack_merge_t4");
    auto& hint = root.Add<BackpackTutorialUI>();
    hint.popUpChannelSO = &links.popUps;
    hint.backpackTutorialPopUpScreen = links.tutorialPopUp;

    // Everything the screen shows lies in one box, which a short screen takes smaller.
    const Builder fit = root.Box("fit").Stretch();
    fit.Add<ScreenFit>().screen = screen;
    BuildStagingRow(fit, screen, hands);
    const Builder backpack =
        fit.Box("backpack").Place(Anchor::Bottom, {0, bagCentre}).Size(BagExpansion::fullSize).Scale(0);
    screen.backpackRectTransform = backpack.Object();
    BuildBag(backpack, screen, hands);

    const Builder container = fit.Box("item_container")
                                  .Place(Anchor::Bottom, {0, bagCentre + BagExpansion::fullSize.y / 2 + 120})
                                  .Size(containerSize)
                                  .Scale(0);
    Image& containerImage = container.Add<Image>();
    containerImage.preserveAspect = true;
    containerImage.raycastTarget = false;
    screen.itemContainerImage = containerImage;

    BuildEffects(fit, hands);
    const Builder holding = fit.Box("holding").Stretch();
    hands.holdingItemArea = holding.Object();
    const Builder shadow = holding.Box("drag_shadow").Inactive();
    Image& shade = kit::Backing(shadow, "ui/rounded");
    shade.color = dragShadowColor;
    hands.dragShadow = shadow.Object();
    // A run starts with the backpack shut; the battle opens it.
    canvas.SetEnabled(false);
}

const Template& BackpackScreenTemplate() {
    static const Template extraItem("merge extra item pop-up", [](Builder root) {
        BuildMergeExtraItemPopUp(root, Assets().popUps, Assets().toasts, Assets().privilegeCards);
    });
    static const Template hint("backpack hint pop-up",
                               [](Builder root) { BuildBackpackTutorialPopUp(root, Assets().popUps); });
    static const Template screen("backpack screen", [](Builder root) {
        BuildBackpackScreen(root, {.popUps = Assets().popUps,
                                   .extraItemPopUp = &extraItem,
                                   .tutorialPopUp = &hint,
                                   .increaseRandomWeaponTier = &RunValues().increaseRandomWeaponTier});
    });
    return screen;
}

}  // namespace rm
