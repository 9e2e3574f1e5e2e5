/*
 * Shows the chapter to play, starts it, and brings a finished run's result into the menu in two
 * passes. OnCreated updates the profile at once; after the first frame TryAnimateStageAdvancement
 * only plays what the profile already holds. The stage variable links the parts:
 * UpdateCurrentStageVariable derives it from the stage progress, and UpdateUI and PlayMainStage
 * read it, so a change of progress needs the variable refreshed before the panel is redrawn. After
 * a win that redraw is held back until the advance animation, which keeps the finished chapter on
 * screen until then.
 */
#include "meta/world/main_stage_info_ui.h"

#include <fmt/format.h>

#include <exception>

#include "backend/records/responses.h"
#include "backend/title_information.h"
#include "engine/core/log.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/tween/sequence.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/clock/date_time_tracker.h"
#include "foundation/constants.h"
#include "foundation/sequential_action_executor.h"
#include "meta/tutorials/tutorial_system.h"
#include "meta/world/stage_level_step_progress_ui.h"
#include "platform/preferences.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "profile/stage_information.h"
#include "run/stage/stage_so.h"
#include "run/stage/theme_enum.h"
#include "run/stage_run_result.h"
#include "ui/header/currency_panel.h"
#include "ui/header/header_controller.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

constexpr int headerSlidesDown = static_cast<int>(HeaderController::ShowType::OFFSCREEN_SLIDE_DOWN);
constexpr int headerSlidesUp = static_cast<int>(HeaderController::HideType::OFFSCREEN_SLIDE_UP);
const char* const talentTutorial = "meta_talent_intro";

// A currency the run did not grant counts as 0, which the callers skip.
int Granted(const ServerResponseModel::PlayerRunData& data, const std::string& code) {
    const int* amount = data.grantResult.virtualCurrencies.Find(code);
    return amount ? *amount : 0;
}

}  // namespace

StageSO* MainStageInfoUI::currentStage() const {
    return stageVariable->Value().Get();
}

void MainStageInfoUI::OnCreated() {
    currencyPanel = Scenes::FindFirst<CurrencyPanel>(Search::IncludeInactive);
    UpdateCurrentStageVariable();
    // Drawn before the result is applied, so the panel first shows the stage just played and has
    // its picture ready as the starting point of the currency flight.
    UpdateUI();
    if (!StageRunResult::HasResult()) return;
    const ServerResponseModel::PlayerRunData& data = *StageRunResult::Data;
    HandleStageRunResultBalanceAndItems(data, *StageRunResult::RunSyncResponse);
    PlayerInformation::playerStageProgress = StageRunResult::RunSyncResponse->stageProgress;
    UpdateCurrentStageVariable();
    // A won stage moves on with its animation; a lost one shows its record at once.
    if (!data.victory) UpdateUI();
}

void MainStageInfoUI::OnStarted() {
    StartRoutine(AnimateAfterFirstFrame());
}

Routine MainStageInfoUI::AnimateAfterFirstFrame() {
    // Keeps the animation out of the start-up calls; by the time it runs, OnCreated has applied
    // the result.
    co_await EndOfFrame();
    TryAnimateStageAdvancement();
}

void MainStageInfoUI::UpdateCurrentStageVariable() {
    const StageDatabase* database = StageInformation::stageDatabase.Get();
    // A null stage is a valid value here: UpdateUI shows it as all chapters cleared, and
    // IsPlayable refuses it.
    stageVariable->SetValue(database ? database->GetStageById(PlayerInformation::playerStageProgress.stageId)
                                     : nullptr);
}

void MainStageInfoUI::UpdateUI() {
    const StageSO* stage = currentStage();
    // Past the last stage there is nothing to play: saying so beats a button that leads nowhere.
    playButton->SetActive(IsPlayable(stage));
    stageLevelProgressUI->Object().SetActive(stage != nullptr);
    stageIconParent->SetActive(stage != nullptr);
    allChaptersCleared->SetActive(stage == nullptr);
    if (!stage) return;

    stageLevelProgressUI->ShowProgress(PlayerInformation::playerStageProgress, *stage);
    if (stageNameText)
        stageNameText->SetText(Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, "sys_" + stage->name));
    // UpdateUI runs more than once in the panel's life, so the earlier picture goes before a new
    // one is made.
    if (stageIcon) Destroy(stageIcon);
    stageIcon = nullptr;
    const Template* picture = stagePicture ? stagePicture(*stage) : nullptr;
    // The theme's icon is only the fallback for a stage without a picture of its own. With
    // neither, no icon is made and currency flights start from the icon's parent instead.
    if (const ThemeEnum* theme = stage->Theme().Get(); !picture && theme) picture = theme->iconTemplate;
    if (picture) {
        SceneObject& icon = picture->Instantiate(stageIconParent);
        icon.SetAsFirstSibling();
        stageIcon = &icon;
    }
    playEnergyCostText->SetText(fmt::format("{0}<sprite=24>", stage->PlayEnergyCost()));
}

bool MainStageInfoUI::IsPlayable(const StageSO* stage) const {
    // Without the isStagePlayable hook, any stage that exists can be played.
    return stage && (!isStagePlayable || isStagePlayable(*stage));
}

void MainStageInfoUI::PlayMainStage() {
    const StageSO* stage = currentStage();
    // Checked before any energy is spent, so a second press while a scene change is running costs
    // nothing.
    if (!IsPlayable(stage) || (isSceneChangeRunning && isSceneChangeRunning())) return;
    if (!PlayerInformation::energyInfo->ConsumeEnergy(
            {.amount = stage->PlayEnergyCost(), .serverTime = DateTimeTracker::ServerTime})) {
        return;
    }
    // Comes after the energy check, so a press that was refused does not use up the one-time
    // snapshot.
    SendTalentSnapshotOnce();
    startLoadingStage(*stage);
}

void MainStageInfoUI::SendTalentSnapshotOnce() const {
    // While the talent tutorial is still open this returns without setting the preference, so the
    // next Play tries again.
    if (!TutorialSystem::IsTutorialComplete(talentTutorial) || Preferences::GetInt(talentSnapshotPreference) != 0) {
        return;
    }
    if (PlayerInformation::IsInitialized()) {
        try {
            const ServerResponseModel::TalentProgression& talents = PlayerInformation::playerTalentProgression;
            Device::Get<Analytics>().LogEvent("first_contact_talent_snapshot",
                                              {{"talent_level", std::int64_t{talents.level}},
                                               {"talent_current_tier", std::int64_t{talents.currentTier}}});
        } catch (const std::exception& error) {
            // Only logged, so that a failed analytics event does not keep the player from the
            // stage.
            Log::Crash("Error sending 'meta_talent_intro' tutorial before play analytics {}", error.what());
        }
    }
    // Reached after a send, after a failed send and when the profile was not initialized, so in
    // none of these cases is the snapshot tried again.
    Preferences::SetInt(talentSnapshotPreference, 1);
    Preferences::Save();
}

void MainStageInfoUI::HandleStageRunResultBalanceAndItems(
    const ServerResponseModel::PlayerRunData& data, const ServerResponseModel::MainStageRunSyncResponse& syncResponse) {
    PlayerCurrencyInfo& currencies = PlayerInformation::currencyInfo;
    // The hard currency spent during the run comes off before the grants go on: a balance of 100
    // with 30 spent and 50 granted ends at 120.
    if (data.hardCurrencySpent > 0) {
        currencies.SubtractValue({.currencyCode = Constants::HARD_CURRENCY, .amount = data.hardCurrencySpent});
    }
    // Only these two currencies are mirrored; any other code in the grant is passed over here.
    for (const std::string& code : {Constants::SOFT_CURRENCY, Constants::HARD_CURRENCY}) {
        const int amount = Granted(data, code);
        if (amount <= 0) continue;
        // The fly-in from the stage's picture shows the gain once the menu stands.
        if (HeaderController::instance) HeaderController::instance->PreventNextCurrencyAddAnimation = true;
        currencies.AddValue({.currencyCode = code,
                             .amount = amount,
                             .animationHeaderShowType = headerSlidesDown,
                             .animationHeaderHideType = headerSlidesUp});
    }
    PlayerInformation::inventory->ApplyItemInstances(syncResponse.itemInstances);
}

// Moves no money: HandleStageRunResultBalanceAndItems has already added the amounts, and this only
// shows them arriving in the header.
void MainStageInfoUI::TryFakeAddCurrencies(const ServerResponseModel::PlayerRunData& data) {
    if (!currencyPanel) return;
    // Read from the picture now on screen, so after a win this has to run before UpdateUI replaces
    // it.
    const Vec3 from = stageIcon ? stageIcon->Position() : stageIconParent->Position();
    for (const std::string& code : {Constants::SOFT_CURRENCY, Constants::HARD_CURRENCY}) {
        const int amount = Granted(data, code);
        if (amount <= 0) continue;
        // The count starts from the balance before the grant: with 150 now in the profile and 50
        // granted, the header begins at 100.
        currencyPanel->AnimateCurrencyToHeader(
            PlayerInformation::currencyInfo.GetCurrencyValue(code) - amount,
            {.currencyCode = code,
             .amount = amount,
             .animationSource = PlayerCurrencyInfo::Add::AnimationSource::FROM_CUSTOM_POSITION,
             .animationStartPosition = {from.x, from.y},
             .animationHeaderShowType = headerSlidesDown,
             .animationHeaderHideType = headerSlidesUp});
    }
}

void MainStageInfoUI::TryAnimateStageAdvancement() {
    if (!StageRunResult::HasResult()) return;
    const ServerResponseModel::PlayerRunData& data = *StageRunResult::Data;
    // After a loss the panel was already redrawn in OnCreated, so only the gains are left to show.
    if (!data.victory) {
        TryFakeAddCurrencies(data);
        return;
    }
    const auto& rateUs = TitleInformation::GetRateUsInfo();
    // The prompt needs all of these: a hook to push it, a preference that is not 1, rate-us
    // information from the title, and a "stage_complete" entry in it for this very stage.
    const bool canShowRateUs = pushRateUsPopUp && Preferences::GetInt(rateUsPreference) != 1 && rateUs &&
                               rateUs->FindAttemptEvent("stage_complete", data.stageId);
    // Keeps the player from pressing anything during the short advance, before the prompt is
    // queued. The sequence's completion gives the input back.
    if (canShowRateUs) EventSystemSingleton::DisableInput();
    MissionManager::AddValue(ServerResponseModel::MissionAction::STAGE_COMPLETE, 1, false, false, true);

    Sequence advance = Sequence::Create(this);
    advance.AppendInterval(advanceDelaySeconds);
    advance.AppendCallback([this] {
        // The order matters: the coins leave from the won stage's picture, and UpdateUI then
        // destroys it and draws the next chapter.
        TryFakeAddCurrencies(*StageRunResult::Data);
        UpdateUI();
        if (AudioManager::instance) AudioManager::instance->PlayOneShot(stageCompleteSFX);
    });
    advance.OnComplete([this, canShowRateUs] {
        EventSystemSingleton::EnableInput();
        // Queued rather than pushed directly, so that it takes its turn among the executor's other
        // actions.
        if (canShowRateUs) SequentialActionExecutor::TryExecute(ShowRateUsPopUp(), rateUsOrder, rateUsId);
    });
}

Routine MainStageInfoUI::ShowRateUsPopUp() {
    pushRateUsPopUp(rateUsId);
    // Keeps the queue's action open while the prompt is up. The prompt was handed the same id the
    // action was queued under, which is how it can end it.
    co_yield SequentialActionExecutor::CompletionType::MANUAL_COMPLETION;
}

}  // namespace rm
