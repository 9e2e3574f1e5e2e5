/*
 * Builds the row of stage chests and wires it to the shared data and channels it runs on.
 * BuildStageChests lays the track first, adds the panel component to the row, fills in its
 * databases, channels and sprites, and then has BuildSlot make the chests one by one. A slot
 * gathers its button, animator and icon as modules of one ModularSceneObject, and the panel
 * receives only that object. Labels are left empty and chests closed and still here, since the
 * build sets up parts and not progress.
 */
#include "content/main_menu/stage_chests_panel.h"

#include <string>

#include "content/kit/clip_controller.h"
#include "content/kit/kit.h"
#include "content/kit/palette.h"
#include "content/main_menu/tooltip_layer.h"
#include "content/reveals/small_pop_ups.h"
#include "content/shared_assets.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "meta/world/stage_collectable_chests_ui.h"
#include "profile/stage_information.h"
#include "run/stage/stage_file.h"

namespace rm {
namespace {

// Slots stand 300 apart and are 220 wide, which leaves 80 clear between neighbours. The track is
// twice this long, so it runs from the centre of the first chest to the centre of the third.
constexpr float chestSpacing = 300;
constexpr Vec2 slotSize{220, 210};
constexpr Vec2 chestSize{170, 145};
constexpr float chestLift = 22;
constexpr float glowSide = 250;
constexpr float glowAlpha = 0.7f;
constexpr Vec2 labelSize{220, 56};
constexpr float trackHeight = 26;
constexpr float trackLift = 40;

struct StageChestPopUps {
    Template summary{"stage chest summary", [](Builder root) { BuildItemGrantedSummaryPopUp(root, Assets().popUps); }};
};

/// One chest: it wobbles while it may be opened, and the whole slot takes the tap.
ModularSceneObject& BuildSlot(Builder row, int index) {
    // Index 1 sits in the middle: 0, 1 and 2 give -300, 0 and 300. Names count from one, so index
    // 0 becomes "chest_1".
    const float x = (static_cast<float>(index) - 1) * chestSpacing;
    const Builder slot = row.Box("chest_" + std::to_string(index + 1)).Place(Anchor::Center, {x, 0}).Size(slotSize);
    auto& modular = slot.Add<ModularSceneObject>();
    // Clear, yet it takes the taps meant for the chest and its label.
    slot.Add<Image>().color = Color::Clear();

    // Behind the chest, shown by its wobble alone: a chest that may be opened glows.
    const Builder glow = slot.Box("glow").Place(Anchor::Center, {0, chestLift}).Size(Vec2(glowSide));
    kit::Picture(glow, "ui/glow").color = kit::Palette::gold.WithAlpha(glowAlpha);
    glow.Object().SetActive(false);

    const Builder chest = slot.Box("chest").Place(Anchor::Center, {0, chestLift}).Size(chestSize);
    const Builder artBox = chest.Box("art").Stretch();
    Image& art = kit::Picture(artBox, "chests/stage_closed");
    auto& icon = artBox.Add<GOModuleImage>("icon");
    icon.image = art;

    Text& label = kit::Title(slot.Box("label").Pin(Anchor::Bottom).Size(labelSize), "");
    label.style.fontSize = label.style.maxSize = kit::TextSize::label - 6;

    auto& button = slot.Add<CustomButton>();
    button.targetImage = art;
    button.mainText = label;
    button.onClickAcceptAudioCue = &AudioCueSO::Named("chest_open");
    button.onClickDenyAudioCue = &AudioCueSO::Named("tab_locked");
    auto& buttonModule = slot.Add<GOModuleCustomButton>("button");
    buttonModule.customButton = button;
    buttonModule.image = art;

    auto& animator = slot.Add<Animator>();
    animator.controller = &kit::ClipController("stage_chest_wobble");
    // Off from the start, or an unopenable chest would wobble and glow as soon as the row is
    // built.
    animator.SetEnabled(false);
    auto& animatorModule = slot.Add<GOModuleAnimator>("animator");
    animatorModule.animator = animator;

    // A module added above must join this list too, as the list is what the slot carries to the
    // panel.
    modular.modules = {&buttonModule, &animatorModule, &icon};
    return modular;
}

}  // namespace

StageCollectableChestsUI& BuildStageChests(Builder row) {
    SharedAssets& assets = Assets();
    auto& group = row.Add<CanvasGroup>();
    // The track joins the three chests behind them.
    kit::Backing(row.Box("track").Place(Anchor::Center, {0, trackLift}).Size({chestSpacing * 2, trackHeight}),
                 "ui/bar_back");
    auto& panel = row.Add<StageCollectableChestsUI>();
    panel.canvasGroup = group;
    // The stages that the start-up read; a menu opened without them shows no chests.
    panel.stageDatabase = StageInformation::stageDatabase;
    panel.featureUnlockData = &assets.stageChests;
    panel.actionChannelSO = &assets.actions;
    panel.unlockFeatureActionScreen = &assets.unlockFeature;
    panel.popUpChannelSO = &assets.popUps;
    // The panel is given the template's address, so the template has to outlive it; a local one
    // would be gone when this function returns.
    panel.itemGrantedSummaryPopUpScreeen = &Immortal<StageChestPopUps>().summary;
    panel.defaultSprite = &Sprite::Get("chests/stage_closed");
    panel.collectedSprite = &Sprite::Get("chests/stage_open");
    panel.showRewardTooltip = ShowRewardTooltip;
    for (int i = 0; i < StageFile::collectableChestCount; ++i) {
        // Pushed from left to right, so position i in the list is chest i. The placing in
        // BuildSlot suits three: a fourth would land at 600, well past the track's end at 300.
        panel.collectableChestModularSlots.emplace_back(&BuildSlot(row, i));
    }
    return panel;
}

}  // namespace rm
