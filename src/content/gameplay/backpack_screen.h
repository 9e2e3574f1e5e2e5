#pragma once

#include "engine/scene/builder.h"
#include "foundation/channels/variables.h"

namespace rm {

class PopUpChannelSO;
class Template;

/// What the backpack screen reaches outside itself.
struct BackpackScreenLinks {
    PopUpChannelSO& popUps;
    /// Asks for an ad before an ad-locked offer is used; its root carries a `MergeExtraItemPopUpScreen`.
    const Template* extraItemPopUp = nullptr;
    /// The backpack hint; its root carries a `BackpackTutorialPopUpScreen`.
    const Template* tutorialPopUp = nullptr;
    /// The merchant's tier raise, which the hero's shop skills write.
    CustomVariables::IntVariable* increaseRandomWeaponTier = nullptr;
};

/// The backpack screen of a run, on a canvas of its own over the whole of `root`'s parent: the bag with its 7 x 5
/// cells, the staging row's strip below it, the chest's item container above it, the area the dragged item is held
/// in, the merge effects and the tier-up texts, and the backpack hint. The bottom of the screen is left to the
/// day-event panel's buttons. It starts closed: the battle and the scavenge open it.
void BuildBackpackScreen(Builder root, const BackpackScreenLinks& links);

/// How high the top of the open bag's handle stands above the screen's bottom, in canvas units, as the bag rests at
/// the screen's present shape: taken smaller when chest pieces have grown it too tall for the screen.
float OpenBagTop();
/// The same while a piece's drag holds the bag open at its full size.
float OpenedOutBagTop();

/// The screen for the gameplay scene, with the shared pop-up channel, its pop-ups and the run's tier raise.
const Template& BackpackScreenTemplate();

}  // namespace rm
