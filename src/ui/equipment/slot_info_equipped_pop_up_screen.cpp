/*
 * Shows the item worn in one loadout slot and levels that slot up for blueprints. A tap on level
 * up takes the cost from the client inventory at once and adds to two running totals, while the
 * slot's own level stays put. After a pause in the taps, the totals go to the back end as one
 * purchase; the slot gains its levels if that succeeds, and otherwise stock and display return to
 * what the back end holds.
 */
#include "ui/equipment/slot_info_equipped_pop_up_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "backend/local_backend.h"
#include "backend/records/mission_action.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constants.h"
#include "foundation/number_abbreviation_formatter.h"
#include "foundation/widgets/custom_button.h"
#include "foundation/widgets/icon_text_display.h"
#include "items/item.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {
namespace {

constexpr Color punchedStatColor{1, 0.92156863f, 0.015686275f, 1};

}  // namespace

PlayerLoadoutInfo::EquippedSlot* SlotInfoEquippedPopUpScreen::LoadoutEquippedSlot() const {
    if (infoParams.slotId.empty() || !PlayerInformation::loadout) return nullptr;
    return PlayerInformation::loadout->GetEquippedSlot(infoParams.slotId);
}

void SlotInfoEquippedPopUpScreen::OnShow(const std::any& parameter) {
    infoParams = std::any_cast<InfoParams>(parameter);
    definition = &EquipmentOf(infoParams.item);
    debounce.emplace(*this);
    materialItem = Item::Get(infoParams.materialId);
    // May be null when the player holds none of the material; SetupSlot then treats the stock as
    // 0.
    invMaterialItem = PlayerInformation::inventory->FindItemByID(Constants::BLUEPRINT_CLASS, infoParams.materialId);
    const PlayerLoadoutInfo::EquippedSlot* slot = LoadoutEquippedSlot();
    // Checked before anything is drawn, since the stat and the cost below both need the slot's
    // level.
    if (!slot) throw std::invalid_argument("The hero has no equipment slot '" + infoParams.slotId + "'");

    titleText->SetText(infoParams.title);
    ShowItem(*definition);
    ShowStat(*definition, slot->Level());
    SetupSlot(slot->Level(), infoParams.levelCostCurve, infoParams.materialMultiplier);
    PopUpScreen::OnShow(parameter);
}

void SlotInfoEquippedPopUpScreen::OnWillDestroy(Completion completion) {
    // Pushes a waiting commit through before the screen goes, so that levels tapped within the
    // delay are not lost.
    if (debounce) debounce->ForceCompletion();
    PopUpScreen::OnWillDestroy(std::move(completion));
}

// The stored level is one below the level displayed. If the cap were 10, a stored 8 would show as
// 9 and could still be raised, while a stored 9 would show as 10 with both buttons hidden.
void SlotInfoEquippedPopUpScreen::SetupSlot(int level, const Curve& curve, int multiplier) {
    const int next = level + 1;
    ShowLevel(next);
    const bool belowCap = next < Constants::EQUIP_SLOT_MAX_LEVEL;
    costGroupObject->SetActive(belowCap);
    maxLevelTextObject->SetActive(!belowCap);
    if (!belowCap) {
        levelupSoftCButton->Object().SetActive(false);
        levelupSoftCButton_NotEnough->Object().SetActive(false);
        return;
    }
    // Multiplied in single precision, as the slot widget's red dot reckons it, so the two never disagree.
    currentMaterialCost = RoundToInt(curve.Evaluate(static_cast<float>(next)) * static_cast<float>(multiplier));
    const int held = invMaterialItem ? invMaterialItem->Quantity() : 0;
    // The entry itself is required, even at a cost of 0, because LevelUp uses it without a check.
    const bool enough = invMaterialItem && held >= currentMaterialCost;
    levelupSoftCButton->Object().SetActive(enough);
    levelupSoftCButton_NotEnough->Object().SetActive(!enough);
    const std::string cost =
        fmt::format("<color={}>{}</color>/{}", enough ? "green" : "red", NumberAbbreviationFormatter::Format(held),
                    NumberAbbreviationFormatter::Format(currentMaterialCost));
    costDisplayMaterial->Initialize(cost, materialItem ? materialItem->Definition()->Icon() : nullptr, 0, 0, 0, 0);
}

void SlotInfoEquippedPopUpScreen::LevelUp() {
    // Shown only while the blueprints pay for the next level, so the entry is there.
    levelupSoftCButton->SetInteractable(false);
    if (AudioManager::instance && sfxLevelUp) AudioManager::instance->PlayOneShot(sfxLevelUp);

    ++totalLevelUps;
    // Must run before SetupSlot, which overwrites the current cost with that of the following
    // level. Two taps at 10 and 12 leave totals of 2 levels and 22 blueprints.
    totalMaterialSpent += currentMaterialCost;
    invMaterialItem->AddQuantity(-currentMaterialCost);
    // A used-up entry is let go, which makes SetupSlot show a stock of 0 and the not-enough
    // button.
    if (invMaterialItem->Quantity() <= 0) invMaterialItem = nullptr;

    // The slot has not been given the pending levels yet, so they are added here: a stored 4 with
    // two taps waiting is shown as level 6.
    const int level = LoadoutEquippedSlot()->Level() + totalLevelUps;
    levelUpSequence.Kill();
    levelUpSequence = Sequence::Create(this);
    Text& stat = *statValueText;
    levelUpSequence.Append(Shine())
        .Join(Tween::PunchScale(stat.Object(), Vec3(statPunch), statPunchSeconds))
        .Join(Tween::Tint(stat, Color::White(), statPunchSeconds));
    // The button stays off until the shine and the punch have both ended, which spaces the taps
    // out.
    levelUpSequence.AppendCallback([this] { levelupSoftCButton->SetInteractable(true); });
    // The value starts in yellow and the tint above takes it back to white.
    statValueText->color = punchedStatColor;
    ShowStat(*definition, level);
    SetupSlot(level, infoParams.levelCostCurve, infoParams.materialMultiplier);
    // A further tap restarts the wait, so a quick run of taps is committed once.
    debounce->Execute([this] { DebouncedLevelUp(); }, commitDelay, DebounceMode::Trailing);
}

// Puts the shine back at its start on each call, so a sweep that was killed halfway does not
// resume from there.
Tween SlotInfoEquippedPopUpScreen::Shine() {
    Image& shine = *fxLevelUpShineImage;
    shine.Object().SetLocalPosition({shineStartX, shineY, 0});
    shine.Object().SetActive(true);
    return Tween::MoveLocalX(shine.Object(), shineEndX, shineSeconds).OnComplete([this] {
        fxLevelUpShineImage->Object().SetActive(false);
    });
}

void SlotInfoEquippedPopUpScreen::DebouncedLevelUp() {
    PlayerLoadoutInfo::EquippedSlot* slot = LoadoutEquippedSlot();
    if (!slot || totalLevelUps <= 0) return;
    // Both totals are emptied before the back end is called, so no batch is sent twice and a
    // refused one leaves nothing pending.
    const int levels = std::exchange(totalLevelUps, 0);
    ServerResponseModel::Cost totalCost;
    totalCost.items.Add(infoParams.materialId, std::exchange(totalMaterialSpent, 0));
    // The back end charges first: were it to refuse, the slot must not keep levels that were never paid for.
    try {
        LocalBackend::LevelUpSlot(infoParams.slotId, levels, totalCost);
    } catch (const std::runtime_error& refusal) {
        Log::Error("SlotInfoEquippedPopUpScreen.DebouncedLevelUp | Error: {0}", refusal.what());
        // The stock has to be restored first, because SetupSlot works out the buttons and the cost
        // text from it.
        RestoreMaterialFromBackend();
        ShowStat(*definition, slot->Level());
        SetupSlot(slot->Level(), infoParams.levelCostCurve, infoParams.materialMultiplier);
        return;
    }
    slot->AddLevel(levels);
    MissionManager::AddValue(ServerResponseModel::MissionAction::LEVEL_UP_EQUIPMENT, levels, false, false, true);
}

// The taps have already lowered the client's stock, so the back end's own holding is the figure to
// return to.
void SlotInfoEquippedPopUpScreen::RestoreMaterialFromBackend() {
    const std::vector<ItemInstance> held = LocalBackend::PlayerCtxInv->GetInventoryDeepCopy();
    const auto material = std::ranges::find(held, infoParams.materialId, &ItemInstance::ItemId);
    if (material == held.end()) {
        // The back end holds none, so an entry still at hand is emptied before it is let go.
        if (invMaterialItem) invMaterialItem->SetQuantity(0);
        invMaterialItem = nullptr;
        return;
    }
    PlayerInformation::inventory->ApplyItemInstances(std::vector<ItemInstance>{*material});
    // Looked up afresh, since LevelUp may have dropped the pointer when the stock ran out.
    invMaterialItem = PlayerInformation::inventory->FindItemByID(Constants::BLUEPRINT_CLASS, infoParams.materialId);
}

// The pop-up is asked to close even when there is no slot to clear.
void SlotInfoEquippedPopUpScreen::Unequip() {
    if (PlayerLoadoutInfo::EquippedSlot* slot = LoadoutEquippedSlot()) slot->UnequipItem();
    popUpChannelSO->RequestPop();
}

}  // namespace rm
