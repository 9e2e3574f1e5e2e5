/*
 * Draws one loadout slot and keeps it in step with the profile. OnCreated registers the alert
 * bubble and subscribes to the events, then OnStarted draws the resting state. From then on a
 * switched item runs through a tween sequence that ends in Land, while level and blueprint events
 * refresh the cached cost and the _enoughMaterialToLevelUp flag. CanLevelUp joins that flag with
 * the level cap, and ToggleLevelUpAlert turns the result into the bubble's state. The cached cost
 * is renewed only by CheckCanLevelUp, so it has to run whenever the level changes.
 */
#include "ui/equipment/equipped_slot.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/core/math.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/channels/variables.h"
#include "foundation/constants.h"
#include "foundation/localization/level_number_wrapper_localization.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item.h"
#include "items/item_slot_renderer.h"
#include "profile/player_information.h"
#include "ui/alerts/alert_bubble.h"
#include "ui/alerts/alert_bubble_component.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/alerts/alert_bubble_path.h"
#include "ui/equipment/slot_info_equipped_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {
namespace {

// Null for an item that is not equipment, so callers test the result before asking for its grade.
const ItemDefinitionEquipment* EquipmentOf(const Item& item) {
    return dynamic_cast<const ItemDefinitionEquipment*>(item.Definition().Get());
}

void PlayCue(const Ref<AudioCueSO>& cue) {
    if (cue && AudioManager::instance) AudioManager::instance->PlayOneShot(cue);
}

// Lets callers treat a missing widget and a missing module alike: both give null.
template <class T>
Ref<T> Module(const Ref<ModularSceneObject>& widget, const std::string& id) {
    return widget ? widget->GetModule<T>(id) : nullptr;
}

}  // namespace

PlayerLoadoutInfo::EquippedSlot* EquippedSlot::PlayerEquippedSlot() const {
    return PlayerInformation::loadout ? PlayerInformation::loadout->GetEquippedSlot(_equippedSlotClass) : nullptr;
}

bool EquippedSlot::CanLevelUp() const {
    const PlayerLoadoutInfo::EquippedSlot* slot = PlayerEquippedSlot();
    // Levels are stored from 0 and shown from 1. If the maximum were 100, a stored 98 (shown as
    // 99) could still rise, while a stored 99 (shown as 100) could not.
    return _enoughMaterialToLevelUp && slot && slot->Level() + 1 < Constants::EQUIP_SLOT_MAX_LEVEL;
}

bool EquippedSlot::IsAlerting() const {
    return levelUpBubble && levelUpBubble->IsAlerting();
}

// Rounds only after multiplying: a curve value of 12.4 with a multiplier of 3 costs 37, not 36.
// Without a multiplier variable the curve value counts once.
int EquippedSlot::LevelCost() const {
    const float multiplier = _materialMultiplierVariable ? static_cast<float>(_materialMultiplierVariable->Value()) : 1;
    return RoundToInt(_nextLevelCostCurveValue * multiplier);
}

void EquippedSlot::CheckCanLevelUp() {
    const PlayerLoadoutInfo::EquippedSlot* slot = PlayerEquippedSlot();
    const int level = slot ? slot->Level() : 0;
    // The curve is read one above the stored level, so a slot stored at 4 takes the value at 5.
    // This must come before CanLevelUpWithMaterial, whose LevelCost reads the cached value.
    // Without a curve the cost is 0.
    _nextLevelCostCurveValue =
        _levelCostCurveVariable ? _levelCostCurveVariable->Value().Evaluate(static_cast<float>(level + 1)) : 0;
    const Inventory::ItemPtr blueprints = PlayerInformation::inventory ? PlayerInformation::inventory->FindItemByID(
                                                                             Constants::BLUEPRINT_CLASS, _blueprintID)
                                                                       : nullptr;
    _enoughMaterialToLevelUp = CanLevelUpWithMaterial(blueprints);
    ToggleLevelUpAlert();
}

bool EquippedSlot::CanLevelUpWithMaterial(const Inventory::ItemPtr& material) const {
    // No entry means not enough, even at a cost of 0.
    if (!material || material->Id() != _blueprintID) return false;
    return material->Quantity() >= LevelCost();
}

void EquippedSlot::ToggleLevelUpAlert() {
    // DisableAllModules switches this module off along with the others, so it is enabled again
    // here; whether to alert is the bubble's own state.
    if (const Ref<GOModule> dot = Module<GOModule>(_itemSlotEquipped, ID_ALERT_BUBBLE)) dot->Enable();
    if (!levelUpBubble) return;
    const PlayerLoadoutInfo::EquippedSlot* slot = PlayerEquippedSlot();
    // An empty slot does not alert, however many blueprints are held.
    if (!slot || !slot->HasItemEquipped() || !CanLevelUp()) {
        levelUpBubble->StopAlerting();
    } else if (!levelUpBubble->IsAlerting()) {
        levelUpBubble->StartAlerting();
    }
}

// Fills either the worn widget or the leaving one with an item's look. Modules a widget lacks are
// skipped. The last argument decides whether a tap opens the info pop-up; it is false while a
// switch is playing.
void EquippedSlot::SetupItemSlot(const Item& item, ModularSceneObject& widget, bool canOpenSlotInfoEquipped) {
    const ItemDefinition& definition = *item.Definition();
    const Ref<GOModuleButton> frame = widget.GetModule<GOModuleButton>(ItemSlotRenderer::ID_FRAME_CB);
    if (frame) {
        frame->Enable();
        frame->image->sprite = definition.GetTierData().defaultSlotFrame;
    }
    if (const Ref<GOModuleImage> category = widget.GetModule<GOModuleImage>(ItemSlotRenderer::ID_CATEGORY_ICON)) {
        category->Enable();
        const ItemSharedDataCategory::CategoryData* data = definition.GetCategoryData();
        category->image->sprite = data ? data->icon : nullptr;
    }
    if (const Ref<GOModuleImage> icon = widget.GetModule<GOModuleImage>(ItemSlotRenderer::ID_ICON)) {
        icon->Enable();
        icon->image->sprite = definition.Icon();
    }
    if (const Ref<GOModuleText> subTier = widget.GetModule<GOModuleText>(ItemSlotRenderer::ID_SUB_TIER)) {
        if (TierUtility::IsSubTier(definition.GetTier())) {
            const std::string_view name = TierName(definition.GetTier());
            subTier->Enable();
            // Keeps what follows the last underscore: a name ending in "_2" shows "2". Without an
            // underscore, rfind gives npos, adding 1 wraps to 0, and the whole name is shown.
            subTier->text->SetText(std::string(name.substr(name.rfind('_') + 1)));
        } else {
            // Switched off explicitly, because the leaving widget is filled again for later items
            // without its modules being cleared in between.
            subTier->Disable();
        }
    }
    if (const Ref<GOModuleImage> sGrade = widget.GetModule<GOModuleImage>(ItemSlotRenderer::ID_S_GRADE_ICON)) {
        const ItemDefinitionEquipment* equipment = EquipmentOf(item);
        if (equipment && equipment->IsSpecialGrade()) {
            sGrade->Enable();
        } else {
            sGrade->Disable();
        }
    }
    const PlayerLoadoutInfo::EquippedSlot* slot = PlayerEquippedSlot();
    // The level belongs to the slot, not to the item, and is written to the worn widget whichever
    // widget is being filled.
    UpdateLevelTextModule((slot ? slot->Level() : 0) + 1);
    if (!frame) return;
    frame->button->SetInteractable(canOpenSlotInfoEquipped);
    if (canOpenSlotInfoEquipped) {
        // The listener keeps a plain pointer, so the item must live as long as the listener does.
        const rm::Item* opened = &item;
        frame->SetOnClickListener(this, [this, opened] { OpenSlotInfo(*opened); });
    } else {
        // Replaces the listener of the item shown before, which would otherwise still open that
        // item's pop-up.
        frame->SetOnClickListener(this, [] {});
    }
}

void EquippedSlot::UpdateLevelTextModule(int displayLevel) {
    const Ref<GOModuleText> level = Module<GOModuleText>(_itemSlotEquipped, ID_LEVEL);
    if (!level) return;
    level->Enable();
    level->text->SetText(LevelNumberWrapperLocalization::Localize(displayLevel));
}

void EquippedSlot::OpenSlotInfo(const Item& item) const {
    const ItemDefinitionEquipment* equipment = EquipmentOf(item);
    // Special-grade equipment has its own pop-up template; anything else, including an item that
    // is not equipment, takes the common one.
    const Template* popUp =
        equipment && equipment->IsSpecialGrade() ? _slotInfoEquippedPopUpScreen_SGrade : _slotInfoEquippedPopUpScreen;
    if (!_popUpChannelSO || !popUp) return;
    _popUpChannelSO->RequestPush(
        popUp, SlotInfoEquippedPopUpScreen::InfoParams{
                   .item = &item,
                   .levelCostCurve = _levelCostCurveVariable ? _levelCostCurveVariable->Value() : Curve(),
                   .materialMultiplier = _materialMultiplierVariable ? _materialMultiplierVariable->Value() : 1,
                   .slotId = _equippedSlotClass,
                   .materialId = _blueprintID,
                   .title = Localization::Get(_titleLocalized.table, _titleLocalized.key)});
}

void EquippedSlot::OnCreated() {
    // The slot class is part of the key, so slots of different classes alert separately under the
    // equipment path.
    levelUpBubble = AlertBubbleManager::RegisterPath(AlertBubblePathName(AlertBubblePath::Equipment),
                                                     "equipped_slot_" + _equippedSlotClass);
    if (const Ref<GOModuleAlertBubble> dot = Module<GOModuleAlertBubble>(_itemSlotEquipped, ID_ALERT_BUBBLE)) {
        dot->Enable();
        dot->alertBubbleComponent->SetAlertBubble(levelUpBubble);
    }
    if (PlayerLoadoutInfo::EquippedSlot* slot = PlayerEquippedSlot()) {
        slot->OnLevelUpdated.Add(this, &EquippedSlot::OnLevelUpdated);
        slot->OnSwitchedItem.Add(this, &EquippedSlot::OnSwitchedItem);
    }
    // These two events are static and report items of every kind; OnBlueprintChanged picks out
    // this slot's blueprint by its ID.
    Inventory::OnNewItemAdded.Add(this, &EquippedSlot::OnBlueprintChanged);
    Inventory::Item::OnItemQuantityChanged.Add(
        this, [this](const Inventory::ItemPtr& entry, int, int) { OnBlueprintChanged(entry); });
}

void EquippedSlot::OnStarted() {
    const PlayerLoadoutInfo::EquippedSlot* slot = PlayerEquippedSlot();
    const rm::Item* worn = slot && slot->HasItemEquipped() ? Item::Get(slot->InventoryItem()->Id()) : nullptr;
    if (_itemSlotUnequipped) _itemSlotUnequipped->Object().SetActive(false);
    if (worn) {
        if (_slotEmpty) _slotEmpty->SetActive(false);
        _itemSlotEquipped->Object().SetActive(true);
        SetupItemSlot(*worn, *_itemSlotEquipped, true);
    } else {
        if (_slotEmpty) _slotEmpty->SetActive(true);
        // Empties the widget without deactivating it. CheckCanLevelUp below then brings the alert
        // module back, so it has to come after this.
        _itemSlotEquipped->DisableAllModules();
    }
    CheckCanLevelUp();
}

void EquippedSlot::OnSwitchedItem(const Inventory::ItemPtr& unequipped, const Inventory::ItemPtr& equipped) {
    // A switch that comes while the last one still plays starts from the widget at rest.
    switchSequence.Kill();
    // Undoes what a cut-off arrival may have left: the widget under the slot's parent, and at a
    // scale between 1.3 and 0.5.
    _itemSlotEquipped->Object().SetParent(&Object());
    _itemSlotEquipped->Object().SetLocalScale(1);
    // The empty look stays behind the whole exchange. Land hides it; when nothing arrives, it
    // remains.
    if (_slotEmpty) _slotEmpty->SetActive(true);
    _itemSlotEquipped->Object().SetActive(false);
    if (_itemSlotUnequipped) _itemSlotUnequipped->Object().SetActive(false);
    _itemSlotEquipped->DisableAllModules();
    switchSequence = Sequence::Create(this);

    const rm::Item* leaving = unequipped ? Item::Get(unequipped->Id()) : nullptr;
    if (leaving && _itemSlotUnequipped) {
        SceneObject& widget = _itemSlotUnequipped->Object();
        SetupItemSlot(*leaving, *_itemSlotUnequipped, false);
        widget.SetPosition(_slotEmpty ? _slotEmpty->Position() : Object().Position());
        // The previous departure's fade ended at 0.7, so the opacity has to be restored before the
        // widget shows again.
        if (_itemSlotUnequippedCG) _itemSlotUnequippedCG->alpha = 1;
        widget.SetActive(true);
        const Vec3 start = widget.Position();
        switchSequence.AppendInterval(leaveDelay);
        switchSequence.AppendCallback([this] { PlayCue(_sfxUnequip); });
        // Heads for the origin in x and y while keeping its own depth.
        switchSequence.Append(Tween::Move(widget, {0, 0, start.z}, leaveDuration).SetEase(Ease::InSine));
        if (_itemSlotUnequippedCG) {
            const Ref<SceneObject> shown = &widget;
            // Joined, so it runs alongside the move. It stops at 0.7 rather than at nothing, and
            // its completion is what hides the widget. The callback holds a reference of its own
            // and tests it before use.
            switchSequence.Join(Tween::Fade(*_itemSlotUnequippedCG, leaveAlpha, leaveDuration).OnComplete([shown] {
                if (shown) shown->SetActive(false);
            }));
        }
    }

    const rm::Item* arriving = equipped ? Item::Get(equipped->Id()) : nullptr;
    if (arriving) {
        SceneObject& widget = _itemSlotEquipped->Object();
        // Filled while still hidden and with the button off; Land fills it again with the button
        // on.
        SetupItemSlot(*arriving, *_itemSlotEquipped, false);
        widget.SetLocalScale(arriveStartScale);
        widget.SetParent(&Object());
        widget.SetAsLastSibling();
        // Appended after any departure, which takes 0.1 + 0.25 s. The arriving item then shows at
        // 0.45 s, reaches full size at 0.55 s and lands at 0.6 s; with nothing leaving, it lands
        // at 0.25 s.
        switchSequence.AppendInterval(arriveDelay);
        switchSequence.AppendCallback([this] {
            SceneObject& shown = _itemSlotEquipped->Object();
            // Above its neighbours while it lands.
            if (const Ref<SceneObject> parent = Object().Parent()) shown.SetParent(parent);
            shown.SetAsLastSibling();
            shown.SetActive(true);
        });
        switchSequence.Append(Tween::Scale(widget, 1, arriveSettleDuration));
        switchSequence.Append(Tween::Scale(widget, arriveSquashScale, arriveSquashDuration).SetEase(Ease::OutQuad));
        switchSequence.AppendCallback([this, arriving] { Land(*arriving); });
    }
    // The worn item has changed but neither the level nor the blueprints have, so the cached flag
    // still holds and only the alert needs another look.
    ToggleLevelUpAlert();
}

void EquippedSlot::Land(const Item& item) {
    PlayCue(_sfxEquip);
    // This second setup makes the button live, now that the widget has stopped moving between
    // parents.
    SetupItemSlot(item, *_itemSlotEquipped, true);
    SceneObject& widget = _itemSlotEquipped->Object();
    // Back from the slot's parent, where the arrival had put it to draw above its neighbours.
    widget.SetParent(&Object());
    widget.SetAsLastSibling();
    // The squash springs back to full size: left at half, the worn item would stay small.
    Tween::Scale(widget, 1, arriveSettleDuration).SetEase(Ease::OutBack);
    if (_slotEmpty) _slotEmpty->SetActive(false);
}

void EquippedSlot::OnBlueprintChanged(const Inventory::ItemPtr& entry) {
    if (!entry || entry->Id() != _blueprintID) return;
    // Judges the entry the event carries instead of searching the inventory. The cached cost is
    // still right, since a change in blueprints does not move the level.
    _enoughMaterialToLevelUp = CanLevelUpWithMaterial(entry);
    ToggleLevelUpAlert();
}

void EquippedSlot::OnLevelUpdated(int newLevel) {
    // Takes the level from the loadout slot rather than from newLevel, and renews the cost before
    // the alert is decided.
    CheckCanLevelUp();
    UpdateLevelTextModule(newLevel + 1);
}

}  // namespace rm
