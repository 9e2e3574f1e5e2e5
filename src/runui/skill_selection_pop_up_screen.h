#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "foundation/channels/variables.h"
#include "run/events/stage_system_config_shop.h"
#include "services/ads/ad_request_options.h"
#include "services/ads/i_ad_events_receiver.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class Animator;
class Image;
class CustomButton;
class ParticleSystem;
class RectLayout;
class ShopSkillOptionUI;
class Sprite;
class Text;
class ToastChannelSO;

/// The merchant's pop-up: the three offers he drew, each bought with merchant coins, free where its slot is, or for
/// an ad where the slot allows, and a get-all control that buys every offer left for one ad, a few times a run.
/// Continue closes it and reports what was bought, in purchase order, through `OnSkillsSelected`; it answers from
/// the start, so that a player with no coins can always leave. A tap beside it does nothing.
///
/// Input stays off from an ad's request until its purchase has been made, so that nothing can be tapped between
/// the reward and the sale. The intro clip ends in `OnIntroAnimationComplete`, which gives input back after the
/// show.
class SkillSelectionPopUpScreen final : public PopUpScreen, public IAdEventsReceiver {
public:
    static inline const std::string AD_PLACEMENT_SKILL = "igs_purchase_skill";
    static inline const std::string AD_PLACEMENT_SKILL_GETALL = "igs_purchase_skill_getall";
    /// How long after a displayed ad its reward is paid; a free pass pays at once.
    static constexpr float adRewardDelaySeconds = 0.5f;
    static constexpr float counterShownX = -93;
    static constexpr float counterSlideSeconds = 0.5f;
    static constexpr float counterSlideOvershoot = 2;
    static constexpr float counterPulseDelaySeconds = 3;
    static constexpr float counterPulse = 0.5f;
    static constexpr float counterPulseSeconds = 0.5f;
    static constexpr float counterPulsePauseSeconds = 5;
    static constexpr int counterPulses = 3;
    static constexpr float continueShowDelaySeconds = 0.1f;
    static constexpr float continueShowSeconds = 0.2f;

    /// What the merchant hands the pop-up as it opens. `options` is his own list, which the pop-up shuffles in
    /// place, so that he knows the order it showed.
    struct InfoParams {
        int currentGetAllAdLeft = 0;
        int getAllAdLimit = 0;
        Ref<CustomVariables::IntVariable> inGameCurrencyShop;
        ShopLayout shopLayout;
        std::shared_ptr<std::vector<SlotInfoOption>> options;
    };

    /// The offers bought in the open pop-up, in purchase order.
    static inline std::vector<SlotInfoOption> shopSlotInfosSelectedBuffer;
    /// (bought offers, whether one ad got them all), as the pop-up closes.
    static inline Event<const std::vector<SlotInfoOption>&, bool> OnSkillsSelected;
    /// Nothing raises it: the merchant offers no refresh.
    static inline Event<> OnRefreshRequested;

    Ref<CustomButton> continueButton;
    Ref<SceneObject> getAllControl;
    Ref<Text> getAllChipText;
    Ref<Image> getAllChipIcon;
    /// None in the game's pop-up: it has nothing to refresh.
    Ref<SceneObject> refreshControl;
    Ref<RectLayout> inGameCurrencyShopUI;
    Ref<ParticleSystem> purchaseParticleSystem;
    Ref<Animator> introAnimator;
    Ref<AudioCueSO> onPurchaseAudioCue;
    std::array<Ref<ShopSkillOptionUI>, ShopLayout::slotCount> shopSkillOptions;
    Color skillCommonColor, skillRareColor, skillEpicColor, skillLegendaryColor;
    const Sprite* skillCommonSprite = nullptr;
    const Sprite* skillRareSprite = nullptr;
    const Sprite* skillEpicSprite = nullptr;
    const Sprite* skillLegendarySprite = nullptr;
    Ref<ToastChannelSO> toastChannelSO;
    AdRequestOptions adRequestPurchaseSkill;
    AdRequestOptions adRequestGetAllSkill;

    void OnShow(const std::any& parameter) override;
    void OnTouchBackground() override {}
    void OnWillDestroy(Completion completion) override;

    // The template's buttons and clip.
    void Purchase(int optionId);
    void PurchaseDeny(int optionId);
    void PurchaseAD(int optionId);
    void GetAll();
    void Confirm();
    void Refresh() {}
    void OnIntroAnimationComplete();

    void OnAdFreePassPurchased() override {}
    void OnAdFreePass(const std::string& placementId) override { HandleReward(placementId, 0); }
    void OnAdDisplaySuccess(const std::string& placementId) override {
        HandleReward(placementId, adRewardDelaySeconds);
    }
    void OnAdDisplayFailed() override;
    void OnAdLoaded() override {}
    void OnAdLoadFailed() override {}

    const InfoParams& Params() const { return infoParams; }
    bool GotAllByAd() const { return gotAllByAd; }

protected:
    void OnShowAnimationEnded() override;

private:
    void InitializeOption(int optionId);
    Color RarityColor(ShopSkill::Rarity rarity) const;
    const Sprite* RaritySprite(ShopSkill::Rarity rarity) const;
    bool IsBought(int optionId) const;
    void ShuffleOptions() const;
    void ShowGetAll();
    void HandleReward(const std::string& placementId, float delay);
    void PurchaseByAd();
    void PurchaseAll();
    void PlayPurchaseCue() const;
    void ToastAdNotAvailable() const;

    InfoParams infoParams;
    int adPurchaseOptionId = -1;
    bool gotAllByAd = false;
    bool nextPurchaseByAd = false;
    /// An ad was asked for and its purchase has not been made yet.
    bool adPending = false;
    bool confirmed = false;
};

}  // namespace rm
