#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/routine/routine.h"
#include "ui/submenus/sub_menu_screen.h"

namespace rm {

class ActionChannelSO;
class Animator;
class IProgressSlot;
class PopUpChannelSO;
class RectLayout;
class ScrollViewPlayerProgression;
class Slider;
class SubMenuChannelSO;
class Template;
class Text;
class ToastChannelSO;

/// The trophy road's screen, with the header above. The road itself, its rewards and its claims are not part of
/// this game, so showing, claiming and the slider do nothing; what stays is its layout, the easing of the view to a
/// step, and the tutorial's release of the scroll.
class PlayerProgressionSubMenuScreen final : public SubMenuScreen {
public:
    struct InfoParams {
        std::optional<int> animateToItemIndex;
    };

    static constexpr float showItemDelaySeconds = 0.2f;

    Ref<ScrollViewPlayerProgression> scrollRect;
    const Template* rewardSlot = nullptr;
    Ref<Text> trophyCountText;
    Ref<RectLayout> trophyCountRectTransform;
    Ref<ActionChannelSO> actionChannelSO;
    const Template* openContainerActionScreen = nullptr;
    const Template* unlockAssetActionScreen = nullptr;
    Ref<SubMenuChannelSO> subMenuChannelSO;
    Ref<ToastChannelSO> toastChannelSO;
    std::string toastNoTrophyKey;
    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* pleaseWaitPopUpScreen = nullptr;
    Ref<Slider> slider;
    Ref<RectLayout> sliderRectTransform;
    int trophy = 0;
    std::vector<Ref<IProgressSlot>> slots;
    OrderedMap<int, Ref<Animator>> animators;

    /// Only the common show: the road has nothing of its own to set up.
    void OnShow(const std::any& parameter) override { SubMenuScreen::OnShow(parameter); }
    void SetupTutorial() {}
    void UpdatePlayerProgressionRewards(int /*claimedIndex*/) {}
    void UpdateSlider() {}
    void ClaimItem(const std::string& /*functionName*/, int /*index*/, const std::function<void()>& /*onClaimed*/) {}

    /// Waits a moment, then eases the view to the step.
    static Routine ShowItemRoutine(Ref<PlayerProgressionSubMenuScreen> screen, int index);
    void OnInteractedWithHighlightItem();
    void OnWillDestroy(Completion completion) override;
};

}  // namespace rm
