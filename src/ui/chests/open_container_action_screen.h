#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "items/item_instance.h"
#include "items/reward_system.h"
#include "profile/player_currency_info.h"
#include "ui/actions/action_screen.h"
#include "ui/rewards/roll_display.h"

namespace rm {

class AnimationClip;
class Animator;
class CanvasGroup;
class Image;
class RewardCardReveal;
class RewardGrantSummary;
class Sprite;
class Text;

/// Opens a chest that the back end has already opened: the chest falls in, a tap opens it, each reward turns over
/// on its own card, and several end in a summary of them all. The items are the player's the moment it shows; each
/// currency or energy card credits the client as its card turns, the header's counter flying up from the card.
/// Whatever has not been credited when it closes, however it closes, is credited then, once.
///
/// Its template's clips drive it: the idle clip calls `SetAnimationFallSprite`; the "tap" clip the open sprite and
/// glow, `CanSkipCardReveal` and `RevealNextCardOrShowSummary`; the "CardReveal" clip the particles, the sound,
/// `TryPlaySpecialAnimation` and `CanSkipCardReveal`. A full-screen button calls `RevealNextCardOrShowSummary`,
/// then `OnTouchBackground`.
class OpenContainerActionScreen final : public ActionScreen {
public:
    /// Clips of the chest's own, by the name of the clip each replaces.
    using AnimationOverride = std::vector<std::pair<std::string, const AnimationClip*>>;

    struct InfoParams {
        RewardSystem::GrantResult grantResult;
        /// The back end's answer, which the client's inventory takes.
        std::vector<ItemInstance> itemInstances;
        std::optional<AnimationOverride> animationOverride;
        const Sprite* spriteFall = nullptr;
        const Sprite* spriteOpen = nullptr;
        Color glowColor;
    };

    static constexpr int animationHeaderVisibleSeconds = 2;

    Ref<Animator> animator;
    Ref<Text> guideText;
    Ref<SceneObject> actionChestOpeningGO;
    Ref<Image> containerImage;
    Ref<Image> containerGlowSoftImage;
    Ref<Image> containerGlowSmallImage;
    Ref<Image> containerGlowBigImage;
    Ref<Text> cardCounterText;
    Ref<CanvasGroup> cardCounterCanvasGroup;
    Ref<SceneObject> youGotText;
    Ref<RewardGrantSummary> lootBoxSummary;
    Ref<RewardCardReveal> lootBoxCardReveal;

    void OnShow(const std::any& parameter) override;
    /// The first tap opens the chest; once it has all been shown, a tap closes it.
    void OnTouchBackground() override;
    void OnWillDestroy(Completion completion) override;

    /// Leaves the current card, once its clip allows: to the next card, the summary, or out.
    void RevealNextCardOrShowSummary();
    void Close();
    void SetAnimationFallSprite();
    void SetAnimationOpenSprite();
    void SetAnimationOpenGlowColor();
    void CanSkipCardReveal();
    void PlayRevealParticlesByRarityContext();
    void PlayRevealAudioByRarityContext();
    /// The current card's credit, with its flight.
    void TryPlaySpecialAnimation();

    const std::vector<RollDisplay>& Cards() const { return itensGrantedDisplay; }
    int CurrentDisplayIndex() const { return currentDisplayIndex; }
    int TotalCards() const { return totalCards; }
    bool ClickedToOpen() const { return clickedToOpen; }
    bool CanClose() const { return canClose; }

private:
    void NextCardReveal();
    void ShowSummary();
    void EndSequence();
    void ShowHint(const std::string& key);
    void HideHint();
    void ShowCounter(int cards);
    /// Energy goes to the energy counter, uncapped; anything else is a currency.
    static void Credit(const PlayerCurrencyInfo::Add& add);
    void CreditOutstanding();

    InfoParams infoParams;
    bool clickedToOpen = false;
    bool canSkipCardReveal = false;
    bool canClose = false;
    bool creditedOutstanding = false;
    std::function<void()> defferedAnimationFunction;
    std::optional<PlayerCurrencyInfo::Add> currencyAdd;
    std::vector<RollDisplay> itensGrantedDisplay;
    int currentDisplayIndex = 0;
    int totalCards = 0;
};

}  // namespace rm
