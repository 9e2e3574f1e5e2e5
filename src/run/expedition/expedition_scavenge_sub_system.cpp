/*
 * Takes one container from the top of the screen to its loot as a chain of callbacks.
 * StartSubSystem moves the prop down, Arrive asks the question, and the answer leads to Ignore or
 * Try; after the scan, Scanned shows either the failure or the opening clip, and after the clip
 * come Open and the merge phase. The branches meet again in EndSubSystem. The steps share the
 * chosen container, the day, the prop's side and the result of the try through members, which
 * StartSubSystem must set anew before any of them runs.
 */
#include "run/expedition/expedition_scavenge_sub_system.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/world_text.h"
#include "engine/texts/localization.h"
#include "engine/tween/sequence.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/constants.h"
#include "foundation/extensions/hash_set_extensions.h"
#include "foundation/helpers.h"
#include "merge/merge_item_template_data.h"
#include "merge/merge_system_runtime.h"
#include "merge/mergeable_merge_item.h"
#include "profile/player_information.h"
#include "run/expedition/expedition_scavenge_so.h"
#include "run/expedition/stage_system_config_expedition.h"
#include "run/outcomes/day_stage_log.h"
#include "run/outcomes/outcome_so.h"
#include "run/run_session_manager.h"
#include "run/stage/stage_so.h"

namespace rm {
namespace {

/// Every try on the first stage succeeds, so that a new player's first container always opens.
constexpr int firstStageId = 0;
constexpr float successTextFadeSeconds = 0.5f;

std::string Text(const LocalizedString& text) {
    return Localization::Get(text.table, text.key);
}

const char* OfferKindName(AdOfferType kind) {
    switch (kind) {
        case AdOfferType::CellItem: return "CellItem";
        case AdOfferType::ContextualItem: return "ContextualItem";
        case AdOfferType::RandomItemTierAbove: return "RandomItemTierAbove";
    }
    // Reached only by a value outside the three named kinds.
    return "Unknown";
}

// The lambdas hold the text by reference, so it must outlive the tween. The getter supplies the
// starting alpha, so a caller that wants a certain start has to set it beforehand.
Tween FadeText(WorldText& text, float alpha, float seconds) {
    return Tween::To<float>(
        text, [&text] { return text.color.a; }, [&text](float value) { text.color.a = value; }, alpha, seconds);
}

}  // namespace

void ExpeditionScavengeSubSystem::OnCreated() {
    outcomeModifierSuccessChance.SetRawDescription("");
}

void ExpeditionScavengeSubSystem::StartSubSystem(DayStage stage, int day) {
    dayStage = stage;
    currentDay = day;
    stageSystemConfigExpedition = expeditionSubSystemEventListener->GetConfig();
    mergeItemsToInstantiateBuffer.clear();
    // Stays empty until Try. OnHeroLeaves can thus tell three endings apart: empty for a container
    // left alone, false for a failed try, true for an opened one.
    success.reset();
    scavenge = Random::Pick(stageSystemConfigExpedition->expeditionScavenges);
    RunSessionManager::Context = "Scavenge System Started";
    // The upper bound is exclusive, so the draw gives 0 or 1 and each side is equally likely.
    isPropLeftSide = Random::Int(0, 2) == 0;
    OnScavengeStarted.Raise();

    SceneObject& prop = propSpriteRenderer->Object();
    // HideProp's sinking tween from an earlier container may still be running, and its completion
    // would switch the prop off again in the middle of this approach.
    Tweens::Kill(prop);
    propSpriteRenderer->sprite = scavenge->sprite;
    propSpriteRenderer->color = Color::White();
    prop.SetActive(true);
    prop.SetLocalPosition(
        {isPropLeftSide ? -propSideX : propSideX, topScreenHeightWorldUnit->Value() + propStartAboveTop, 0});
    // Speed-based, so propSpeed is units per second and not a duration: 10 units at speed 5 would
    // take 2 seconds. The time thus follows the height of the screen while the pace stays the
    // same.
    Tween::MoveLocalY(prop, playerPositionY->Value() + propStopAbovePlayer, propSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnUpdate([this] { OnPropIsApproachingPlayer.Raise(propSpriteRenderer->Object()); })
        .OnComplete([this] { Arrive(); });
}

void ExpeditionScavengeSubSystem::Arrive() {
    OnPropArrived.Raise();
    DayStageLog question;
    question.dayStage = dayStage;
    question.day = currentDay;
    question.description = Text(scavenge->questionLogMessage);
    TextArgs chance;
    chance.Add("PCT", Helpers::FormatPercentage(scavenge->successChance));
    // The modifier is a member because the panel gets a pointer to it, which has to stay good
    // after this method returns. Its text must be filled in before that pointer is handed over.
    outcomeModifierSuccessChance.SetRawDescription(
        Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, "sys_gameplay_scavenge_sucessrate", chance));
    scavengePanel->InitializeContainerOpenQuestionPhase(
        question, {.buttonText = Text(scavenge->questionOptionIgnore), .onClickAccept = [this] { Ignore(); }},
        {.buttonText = Text(scavenge->questionOptionTry),
         .onClickAccept = [this] { Try(); },
         .outcomeModifier = &outcomeModifierSuccessChance});
}

void ExpeditionScavengeSubSystem::SendChoice(const char* choice) const {
    // The chance goes out as a percentage, 0.5 as 50. It is the container's own figure, also on
    // the first stage, where a try succeeds regardless of it.
    Device::Get<Analytics>().LogEvent("expedition_scavenge_choice",
                                      {{"stage_id", std::int64_t{PlayerInformation::playerStageProgress.stageId}},
                                       {"run_id", RunSessionManager::CurrentRunId},
                                       {"scavenge_name", scavenge->name},
                                       {"scavenge_success_chance", static_cast<double>(scavenge->successChance) * 100},
                                       {"scavenge_choice", std::string(choice)}});
}

// Leaves success empty, since no try was made.
void ExpeditionScavengeSubSystem::Ignore() {
    SendChoice("left");
    DayStageLog left;
    left.dayStage = dayStage;
    left.day = currentDay;
    left.description = Text(scavenge->ignoreLogMessage);
    scavengePanel->ChoseLeft(left, [this] { EndSubSystem(); });
}

void ExpeditionScavengeSubSystem::Try() {
    RunSessionManager::Context = "Scavenge System Scanning Prop";
    SendChoice("right");
    scavengePanel->CompleteChoiceEvent();
    // The result is settled before the scan starts; the scan only delays showing it. With a chance
    // of 0.6 a roll of 0.45 succeeds and 0.8 fails, unless this is the first stage, where the
    // second condition turns the failure into a success.
    success = Random::Float(0, 1) <= scavenge->successChance ||
              PlayerInformation::playerStageProgress.stageId == firstStageId;
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(propScanAudioCueSO);
    SpriteRenderer& prop = *propSpriteRenderer;
    // The container darkens at once and comes back to its colours as the scan passes over it. The tween reads its
    // start as it begins, so the start is black itself rather than the container's colour at that moment.
    Tween::To<float>(
        prop, [] { return 0.0f; }, [&prop](float v) { prop.color = Color{v, v, v, 1}; }, 1, scanSeconds)
        .OnComplete([this] { Scanned(); });
}

void ExpeditionScavengeSubSystem::Scanned() {
    // Reading the optional is valid only because Try, the one way here, has set it before starting
    // the scan.
    if (!*success) {
        const OutcomeSO& failure = *Random::Pick(scavenge->failOutcomes);
        DayStageLogOutcomeModifier log;
        log.dayStage = dayStage;
        log.day = currentDay;
        log.description = Text(failure.logMessage);
        log.modifiers = failure.modifiers;
        RunSessionManager::Context = "Scavenge System Failed(Hero Leaving)";
        scavengePanel->InitializeBadLuckPhase(log, [this] { EndSubSystem(); });
        return;
    }
    RunSessionManager::Context = "Scavenge System Success(Must Click Open)";
    WorldText& text = *propScanSuccessText;
    SceneObject& label = text.Object();
    // Kept so that the label can be put back after rising; otherwise each success would start
    // higher than the one before.
    const Vec3 origin = label.LocalPosition();
    text.color.a = 0;
    Sequence rise = Sequence::Create(this);
    rise.Append(Tween::MoveLocalY(label, origin.y + successTextRise, successTextSeconds).SetEase(Ease::OutQuad));
    rise.Join(FadeText(text, 1, successTextFadeSeconds).SetEase(Ease::OutQuad));
    // Inserted at 0.5 seconds, the moment the fade-in ends, so the text is gone after 1 second
    // however long the rise takes.
    rise.Insert(successTextFadeSeconds, FadeText(text, 0, successTextFadeSeconds).SetEase(Ease::InQuad));
    // The origin is captured by value, as the local is gone by the time this runs. The opening
    // clip waits for the whole sequence and has to match the side drawn in StartSubSystem.
    rise.OnComplete([this, &label, origin] {
        label.SetLocalPosition(origin);
        propSuccessItemAnimator->SetEnabled(true);
        propSuccessItemAnimator->Play(isPropLeftSide ? "ExpeditionContainerOpenL" : "ExpeditionContainerOpenR");
    });
}

// Nothing in this class calls this: Scanned ends by playing the opening clip, and the sub-system
// goes on only once this is called.
void ExpeditionScavengeSubSystem::ContainerAnimationComplete() {
    scavengePanel->InitializeOpenPhase([this] { Open(); });
}

void ExpeditionScavengeSubSystem::Open() {
    const Ref<MergeSystemSettingsSO> settings = currentStageSO->Value()->MergeSystemSettings();
    MergeSystemRuntime& runtime = *MergeSystemRuntime::instance;
    // This luck grades the loot and is drawn apart from the roll that opened the container, so
    // even BadOne still yields an item.
    const LuckType luck = scavenge->luckTypePool.Evaluate();
    // The ad chance is rolled only when an ad can be watched at all.
    const bool withAdOffer = runtime.CanWatchItemBubbleAd() &&
                             Random::Float(0, 1) <= stageSystemConfigExpedition->expeditionScavengeAdItemChance;
    mergeItemsToInstantiateBuffer = RollLoot(luck, *settings->playerGameplayItemLoadoutSO, runtime, withAdOffer);
    scavengePanel->InitializeMergePhase(settings, mergeItemsToInstantiateBuffer, luck, currentDay, dayStage,
                                        [this] { EndSubSystem(); });
}

std::vector<MergeItemToInstantiate> ExpeditionScavengeSubSystem::RollLoot(LuckType luck,
                                                                          PlayerGameplayItemLoadoutSO& loadout,
                                                                          const MergeSystemRuntime& runtime,
                                                                          bool withAdOffer) const {
    const Template* item = loadout.loadoutItemPool.Evaluate();
    // GoodThree raises the drawn item by two tiers, GoodTwo by one, the other lucks by none.
    // NextTier hands back an item that cannot go higher, so GoodThree on an item one step below
    // the top raises it just once.
    const int raises = luck == LuckType::GoodThree ? 2 : luck == LuckType::GoodTwo ? 1 : 0;
    for (int i = 0; i < raises; ++i) item = NextTier(item);
    std::vector<MergeItemToInstantiate> loot{{.mergeItemTemplate = item, .position = itemPosition}};
    if (withAdOffer) {
        // The offer can come back empty, in which case the loot is the plain item alone.
        if (const std::optional<MergeItemToInstantiate> offer = RollAdOffer(loadout, runtime)) loot.push_back(*offer);
    }
    return loot;
}

std::optional<MergeItemToInstantiate> ExpeditionScavengeSubSystem::RollAdOffer(
    PlayerGameplayItemLoadoutSO& loadout, const MergeSystemRuntime& runtime) const {
    const MergeGridSO& grid = runtime.RuntimeGrid();
    AdOfferType kind = runtime.settings->adOfferTypePool.Evaluate();
    // The drawn kind is only a proposal. With too few items on the grid it becomes
    // RandomItemTierAbove, and a cell item is replaced once the grid already has its full number
    // of three-piece cells.
    if (static_cast<int>(grid.GetPlacedItems().size()) < placedItemsForAnyAdOffer) {
        kind = AdOfferType::RandomItemTierAbove;
    } else if (kind == AdOfferType::CellItem && grid.ThreePiecesCellsPlaced() == threePieceCells) {
        // The added 1 makes the exclusive upper bound take in RandomItemTierAbove. The cast relies
        // on the enum's order: whatever lies from ContextualItem to RandomItemTierAbove can be
        // drawn, and CellItem must stay outside that range.
        kind = static_cast<AdOfferType>(Random::Int(static_cast<int>(AdOfferType::ContextualItem),
                                                    static_cast<int>(AdOfferType::RandomItemTierAbove) + 1));
    }
    Analytics& reports = Device::Get<Analytics>();
    // Reports the kind after the replacements above, and does so even if no offer comes of it.
    reports.SetCustomKey("ExpeditionScavenge_adOfferType", std::string(OfferKindName(kind)));
    reports.SetCustomKey("ExpeditionScavenge_currentDay", std::to_string(currentDay));

    const Template* offered = nullptr;
    switch (kind) {
        case AdOfferType::RandomItemTierAbove: {
            const Template* drawn = loadout.loadoutItemPool.Evaluate();
            const Template* raised = NextTier(drawn);
            // An unchanged template means there is no higher tier, and then no offer is made
            // rather than one of the same tier.
            if (raised != drawn) offered = raised;
            break;
        }
        case AdOfferType::ContextualItem: {
            // Offers another item from the template of one already placed, chosen among mergeable
            // items of tier Two or Three. If none is on the grid, offered stays null.
            const auto placed = HashSetExtensions::GetRandomItem(grid.GetPlacedItems(), [](const Ref<MergeItem>& item) {
                const Ref<MergeableMergeItem> mergeable = item.As<MergeableMergeItem>();
                return mergeable && (mergeable->tier == MergeableMergeItem::Tier::Two ||
                                     mergeable->tier == MergeableMergeItem::Tier::Three);
            });
            if (placed) offered = (*placed)->Object().SourceTemplate();
            break;
        }
        case AdOfferType::CellItem: offered = loadout.cellMergeItemPool.Evaluate(); break;
    }
    if (!offered) return std::nullopt;
    return MergeItemToInstantiate{.mergeItemTemplate = offered, .position = adOfferPosition, .lockedByAD = true};
}

// Returns its argument unchanged for null, for a template without merge data and for one that
// cannot be raised. Callers can therefore chain calls, or compare the result with the argument to
// see whether a raise took place.
const Template* ExpeditionScavengeSubSystem::NextTier(const Template* item) const {
    if (!item) return item;
    // The template says its next tier itself, so no copy of it need be made to ask.
    const MergeItemTemplateData* data = MergeItemTemplateData::Of(*item);
    return data && data->CanRaiseTier() ? data->nextTier : item;
}

void ExpeditionScavengeSubSystem::EndSubSystem() {
    // Undoes the enabling done in Scanned. After an ignored or failed container the animator was
    // not enabled for it, and these calls run all the same.
    propSuccessItemAnimator->Rebind();
    propSuccessItemAnimator->SetEnabled(false);
    OnScavengeEnding.Raise();
    // Only starts the prop's sinking and returns, so the rest of the ending runs while the
    // container is still on its way down.
    HideProp();
    mergeItemsToInstantiateBuffer.clear();
    OnHeroLeaves.Raise(success);
    RunSessionManager::Context = "Scavenge System Ended";
    StageSystemExpeditionSubSystem::EndSubSystem();
}

void ExpeditionScavengeSubSystem::HideProp() {
    SceneObject& prop = propSpriteRenderer->Object();
    Tweens::Kill(prop);
    Tween::MoveLocalY(prop, prop.Position().y - propSinkDistance, propSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this, &prop] {
            // Switched off only once the sinking is done, so that the prop does not vanish in
            // view; the panel's Complete waits for the same moment and so comes after EndSubSystem
            // has returned.
            prop.SetActive(false);
            scavengePanel->Complete();
        });
}

}  // namespace rm
