#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "items/reward_system.h"
#include "ui/rewards/roll_display.h"

namespace rm {

class AudioCueSO;
class ModularSceneObject;

/// The grid of everything a grant gave, after a chest, a run or a claim. The template places two pools of slots in
/// one layout, one for items that stack and one for those that do not; each card takes the next free slot of its
/// kind, which then moves to the card's place in the layout. Slots it does not use are hidden.
class RewardGrantSummary final : public Component {
public:
    using Shown = std::pair<RollDisplay, Ref<ModularSceneObject>>;
    using DisplayCallback = std::function<void(const RollDisplay&, ModularSceneObject&)>;

    static constexpr float stampScale = 2;
    static constexpr float stampSeconds = 0.1f;
    static constexpr float stampGapSeconds = 0.05f;

    std::vector<Ref<ModularSceneObject>> itemSlotsNonStackableClean;
    std::vector<Ref<ModularSceneObject>> itemSlotsStackable;
    Ref<AudioCueSO> itemStampAudio;

    /// Currencies first, then energies, then items: one card for a stack, one card per unit of an item that does not
    /// stack. Throws for an item the registry does not know.
    static std::vector<RollDisplay> BuildGrantResultRollDisplayList(const RewardSystem::GrantResult& grantResult);

    /// Shows every card at once. Throws when the cards of a kind outnumber the slots of that kind.
    void Display(const std::vector<RollDisplay>& cards, const DisplayCallback& onDisplayItem = nullptr);
    /// Stamps the cards in one after another, each with its sound; an empty list gives an empty sequence.
    Sequence DOAnimatedDisplay(const std::vector<RollDisplay>& cards);
    /// Each card of the last display with its slot, in order.
    void ForeachRollDisplayed(const DisplayCallback& callback) const;

private:
    /// Hands each card its slot, in order, and hides the slots left over.
    void Assign(const std::vector<RollDisplay>& cards);
    static void Stamp(const Shown& shown, float scale);

    std::vector<Shown> rollsDisplaying;
};

}  // namespace rm
