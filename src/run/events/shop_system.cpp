/*
 * Runs a merchant's visit as a chain of callbacks: the end of his walk sets up the shop button,
 * the press opens the pop-up, its answer starts the leaving sequence, and the end of that sequence
 * ends the event. The stage, the day and the offers are kept in members because each step runs
 * after the one before it has returned. The remaining ads and the once-only purchases are not
 * reset at a new start, so the same object must serve all the merchants of a run.
 */
#include "run/events/shop_system.h"

#include <fmt/format.h>

#include "combat/player/player_environment_simulator.h"
#include "combat/player/player_movement.h"
#include "combat/player/player_quick_run.h"
#include "engine/core/random.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/texts/localization.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "foundation/widgets/pressable_button.h"
#include "profile/player_information.h"
#include "run/outcomes/day_stage_log.h"
#include "run/run_session_manager.h"
#include "runui/casino_button_static_config.h"
#include "runui/day_event_main_ui.h"
#include "runui/dots_text_animator.h"
#include "runui/i_day_log.h"
#include "runui/skill_selection_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {
namespace {

std::string Say(const LocalizedString& text) {
    return Localization::Get(text.table, text.key);
}

}  // namespace

void ShopSystem::OnCreated() {
    for (OutcomeModifier& chip : outcomeModifiers) chip.SetRawDescription("");
}

void ShopSystem::ApplyConfig(Ref<StageSystemConfig> config) {
    KeepOwnConfig(configShop, config);
}

void ShopSystem::StartSystem(DayStage stage, int day, bool isLastSystem) {
    StageSystem::StartSystem(stage, day, isLastSystem);
    dayStage = stage;
    currentDay = day;
    RunSessionManager::Context = "Shop System Started";
    isPropLeftSide = Random::Int(0, 2) == 0;
    // Only -1 takes the limit. If the first merchant allows 2 and one ad is used, the next visit
    // starts with 1, even when its own configuration allows 3.
    if (currentGetAllAdLeft == -1) currentGetAllAdLeft = configShop->getAllAdLimit;

    if (PlayerQuickRun::Instance) PlayerQuickRun::Instance->StartRunning(quickRunTimeScale);
    SceneObject& merchant = *shopTransform;
    // The event ends while the merchant is still walking off, so a new visit may find the old
    // tween running. Left alive, it would work against the new walk, and its `Leave` would hide
    // him on the way in.
    Tweens::Kill(merchant);
    merchant.SetActive(true);
    merchant.SetLocalPosition({isPropLeftSide ? -merchantSideX : merchantSideX,
                               topScreenHeightWorldUnit->Value() + merchantStartAboveTop, 0});
    // Speed-based, so the third argument is units a second and not a duration: a way of 12 units
    // at speed 4 takes 3 seconds of tween time.
    Tween::MoveLocalY(merchant, playerPositionY->Value() + merchantStopAbovePlayer, merchantSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnUpdate([this] { OnShopIsApproachingPlayer.Raise(shopTransform); })
        .OnComplete([this] { Arrive(); });
}

void ShopSystem::Arrive() {
    RunSessionManager::Context = "Shop System Arrived(Must Click)";
    if (PlayerQuickRun::Instance) PlayerQuickRun::Instance->StopRunning();
    if (PlayerEnvironmentSimulator::Instance) PlayerEnvironmentSimulator::Instance->MultiplyStageModuleSpeed(0);
    if (PlayerMovement::Instance) PlayerMovement::Instance->StopWalking();
    // Removing first keeps a single subscription even if an earlier one is still there; two would
    // handle one sale twice.
    SkillSelectionPopUpScreen::OnSkillsSelected.Remove(this);
    SkillSelectionPopUpScreen::OnSkillsSelected.Add(this, &ShopSystem::OnPurchased);

    DayStageLog arrived;
    arrived.dayStage = dayStage;
    arrived.day = currentDay;
    arrived.description = Say(logLocalizedString);

    DayEventMainUI& screen = *DayEventMainUI::Instance;
    PressableButton& action = screen.ActionPressableButton();
    action.ChangePressableButtonConfig(*CasinoButtonStaticConfig::PRESSABLE_BUTTON_CONFIG_GREEN);
    action.ResetFillState();
    action.SetPressedText(CasinoButtonStaticConfig::SHOP_STRING);
    action.SetUnpressedText(CasinoButtonStaticConfig::SHOP_STRING);
    action.Unpress();
    // The action button is shared with the rest of the day's screen, so handlers left from another
    // use would run on the same press as `OpenShop`.
    action.onPressed.RemoveAll();
    action.onPressed.Add(this, &ShopSystem::OpenShop);

    // The steps run one after another: the log line, then the advance button out, then the shop
    // button in. The button has its text and handler before it comes into view.
    Sequence arrival = Sequence::Create(this);
    arrival.Append(screen.GetDayLogManager().DONewLog(arrived));
    arrival.Append(screen.DOHideAdvanceCasinoButton(buttonHideSeconds));
    arrival.Append(screen.DOShowActionCasinoButton(buttonShowSeconds));
}

// Draws afresh on each call, using the coins held at the moment of the press to choose the layout.
void ShopSystem::OpenShop() {
    optionsToBuy->clear();
    // Starts from the once-only skills already bought and grows with each draw. Since it is
    // rebuilt here, an offer that was shown but not bought can come up again at a later merchant.
    optionsToExclude = singlePurchasedSkills;
    const ShopLayout& layout = configShop->GetShopLayout(inGameCurrencyShop->Value());
    for (const SlotInfo& slot : layout.slots) {
        const Ref<ShopSkill> skill = configShop->SelectSkill(slot.rarity, optionsToExclude);
        // A slot whose draw gave nothing is still added, so the list keeps one entry for each
        // slot; readers must check `skill` before using it.
        optionsToBuy->push_back({.skill = skill, .info = slot});
        if (skill) optionsToExclude.push_back(skill);
    }
    RunSessionManager::Context = "Shop System Skill Selection PopUp";
    popUpChannelSO->RequestPush(skillSelectionPopUpScreen,
                                SkillSelectionPopUpScreen::InfoParams{.currentGetAllAdLeft = currentGetAllAdLeft,
                                                                      .getAllAdLimit = configShop->getAllAdLimit,
                                                                      .inGameCurrencyShop = inGameCurrencyShop,
                                                                      .shopLayout = layout,
                                                                      .options = optionsToBuy});
}

void ShopSystem::OnPurchased(const std::vector<SlotInfoOption>& bought, bool gotAllByAd) {
    // The pop-up answers once; a second answer, such as one from a pop-up shown by something else, is no sale here.
    SkillSelectionPopUpScreen::OnSkillsSelected.Remove(this);
    // A get-all uses up one ad of the run's stock, however many offers it brought.
    if (gotAllByAd) --currentGetAllAdLeft;
    SendInteraction(bought, gotAllByAd);

    for (std::size_t k = 0; k < bought.size() && k < outcomeModifiers.size(); ++k) {
        const ShopSkill& skill = *bought[k].skill;
        // This list is what `OpenShop` starts its exclusions from; without the entry a once-only
        // skill could be offered again.
        if (skill.singlePurchase) singlePurchasedSkills.emplace_back(bought[k].skill);
        outcomeModifiers[k].SetRawDescription(fmt::format("<color={}>{}</color>", boughtTitleColor, Say(skill.title)));
        outcomeModifiers[k].SetIcon(skill.outcomeIcon);
    }

    DayEventMainUI& screen = *DayEventMainUI::Instance;
    // Cleared before the button begins to hide, so a press during the fade cannot open the shop a
    // second time.
    screen.ActionPressableButton().onPressed.RemoveAll();
    PressableButton& advance = screen.AdvancePressableButton();
    advance.SetPressedText(CasinoButtonStaticConfig::LEAVING_STRING);
    advance.ResetFillState();
    screen.AdvanceDotsTextAnimator().Animate();

    Sequence leave = Sequence::Create(this);
    leave.Append(screen.DOHideActionCasinoButton(buttonHideSeconds));
    if (bought.empty()) {
        DayStageLog nothing;
        nothing.dayStage = dayStage;
        nothing.day = currentDay;
        nothing.description = Say(logNoSkillsLocalizedString);
        leave.Append(screen.GetDayLogManager().DONewLog(nothing));
    } else {
        DayStageLogOutcomeModifier got;
        got.dayStage = dayStage;
        got.day = currentDay;
        got.description = Say(logGotSkillsLocalizedString);
        for (std::size_t k = 0; k < bought.size() && k < outcomeModifiers.size(); ++k) {
            // The log entry refers to the chips filled above, so their texts and icons must be set
            // before this point.
            got.modifiers.emplace_back(&outcomeModifiers[k]);
        }
        leave.Append(screen.GetDayLogManager().DONewLog(got, modifiersWaitSeconds));
    }
    // The sequence gets here after `OnPurchased` has returned, when the caller's list may be gone,
    // so the callback carries its own copy. It runs once the log step is over and before the event
    // ends.
    leave.AppendCallback([sold = bought] { OnSkillsSelected.Raise(sold); });
    leave.Append(screen.DOShowAdvanceCasinoButton(buttonShowSeconds));
    leave.OnComplete([this] { EndSystem(); });
}

// Must run before the next `OpenShop`, which clears the offers it reports.
void ShopSystem::SendInteraction(const std::vector<SlotInfoOption>& bought, bool gotAllByAd) const {
    std::vector<AnalyticsParameter> parameters{
        {"igs_stage_id", std::int64_t{PlayerInformation::playerStageProgress.stageId}},
        {"igs_stage_current_day", std::int64_t{currentDay}},
        {"igs_skills_bought", static_cast<std::int64_t>(bought.size())},
        {"igs_ad_gotall", std::int64_t{gotAllByAd ? 1 : 0}}};
    // Sends one parameter for each slot, numbered from 1, with an empty name where there was no
    // offer, so their number stays the same from visit to visit. The parameters for bought skills
    // below vary with the sale.
    for (std::size_t i = 0; i < ShopLayout::slotCount; ++i) {
        const Ref<ShopSkill> shown = i < optionsToBuy->size() ? (*optionsToBuy)[i].skill : Ref<ShopSkill>();
        parameters.push_back({fmt::format("igs_skill_opt_{}", i + 1), shown ? shown->name : std::string()});
    }
    std::int64_t spent = 0;
    for (std::size_t k = 0; k < bought.size(); ++k) {
        parameters.push_back({fmt::format("igs_skill_{}", k + 1), bought[k].skill->name});
        if (!bought[k].info.isFree) spent += bought[k].skill->inGamePrice;
    }
    parameters.push_back({"igs_skill_token_spent", spent});
    Device::Get<Analytics>().LogEvent("in_game_shop_interaction", std::move(parameters));
}

// Undoes what `Arrive` did to the road and the hero. The subscription is usually gone after a
// purchase; removing it here covers an end that comes without one.
void ShopSystem::EndSystem() {
    SkillSelectionPopUpScreen::OnSkillsSelected.Remove(this);
    if (PlayerEnvironmentSimulator::Instance) PlayerEnvironmentSimulator::Instance->ResetStageModuleSpeed();
    if (PlayerMovement::Instance) PlayerMovement::Instance->StartWalking();
    SceneObject& merchant = *shopTransform;
    Tweens::Kill(merchant);
    Tween::MoveLocalY(merchant, merchant.Position().y - merchantLeaveDistance, merchantSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this] { Leave(); });
    RunSessionManager::Context = "Shop System Ended";
    StageSystem::EndSystem();
}

// Runs when the walk away is complete, which is after the event has ended, and stops the dots that
// `OnPurchased` set going.
void ShopSystem::Leave() {
    shopTransform->SetActive(false);
    DayEventMainUI& screen = *DayEventMainUI::Instance;
    screen.AdvanceDotsTextAnimator().StopAnimating();
    PressableButton& advance = screen.AdvancePressableButton();
    advance.SetUnpressedText(CasinoButtonStaticConfig::EXPLORE_STRING);
    advance.Unpress();
}

}  // namespace rm
