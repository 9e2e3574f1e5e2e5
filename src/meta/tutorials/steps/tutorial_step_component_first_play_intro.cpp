/*
 * Plays the opening of a run as one tween sequence in which hero and horde move while the
 * background fades. `Initialize` resolves the scene objects, blocks the input and sets hero and
 * horde in place; `OnStartStep` shows the intro and builds the sequence; `EndSequence` tidies up
 * and completes the step. Scene objects that cannot be found are skipped, and the rest of the
 * opening plays without them.
 */
#include "meta/tutorials/steps/tutorial_step_component_first_play_intro.h"

#include "combat/player/character.h"
#include "combat/player/player_environment_simulator.h"
#include "combat/player/player_input_swerve.h"
#include "combat/player/player_movement.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/channels/game_event.h"
#include "foundation/channels/variables.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "runui/stage_intro_ui.h"

namespace rm {
namespace {

// An id with no registered target gives null, which is why each use of a resolved object is
// guarded.
Ref<SceneObject> Resolve(const std::string& id) {
    const Ref<SceneObjectTarget> target = SceneObjectTarget::GetFromRegistry(id);
    return target ? Ref<SceneObject>(&target->Object()) : nullptr;
}

template <class T>
Ref<T> ResolveOn(const std::string& id) {
    const Ref<SceneObject> object = Resolve(id);
    return object ? object->Find<T>() : nullptr;
}

}  // namespace

void TutorialStepComponentFirstPlayIntro::Initialize(const std::string& id, const TutorialStep& step) {
    TutorialStepComponent::Initialize(id, step);
    content = Resolve(contentId);
    stageIntro = ResolveOn<StageIntroUI>(stageIntroId);
    background = ResolveOn<Image>(backgroundImageId);
    horde = Resolve(hordeId);
    gameplayInterface = ResolveOn<Canvas>(gameplayInterfaceId);
    // An opening the scene change cut short must not finish on the new scene's objects.
    Tweens::Kill(this);
    // Once the opening has played, another `Initialize` only refreshes the references: the hero is
    // not moved and the input is not blocked again.
    if (playedOut) return;
    PlayerInputSwerve::BlockInput(true);
    const Ref<PlayerMovement> movement = PlayerMovement::Instance;
    if (!movement) return;
    // The hiker comes running from high on the road, so that the horde at his heels is in sight through the mist.
    if (topScreenHeightWorldUnit) MoveHeroTo(topScreenHeightWorldUnit->Value() - heroStartBelowTop);
    // Comes after the hero's move, because the horde's place is measured from where he now stands.
    if (horde) {
        horde->SetPosition(movement->Object().Position() + Vec3(0, HORDE_DISTANCE_FROM_PLAYER, 0));
        horde->SetActive(true);
    }
}

void TutorialStepComponentFirstPlayIntro::OnStartStep() {
    if (gameplayInterface) gameplayInterface->SetEnabled(false);
    if (content) content->SetActive(true);
    if (stageIntro) {
        stageIntro->Object().SetActive(true);
        stageIntro->Initialize();
    }

    // The sequence is created under `this`, the same key that `Initialize` passes to
    // `Tweens::Kill` to stop an unfinished opening.
    Sequence opening = Sequence::Create(this);
    opening.AppendInterval(bgHangDuration);
    opening.AppendCallback([this] { PlayHordeSound(); });
    // The moves below are joined to this fade, so hero and horde set off as the background begins
    // to clear, not after it has gone.
    if (background) opening.Append(Tween::Fade(*background, 0, bgFadeDuration).SetEase(Ease::Linear));
    if (PlayerMovement::Instance) {
        const float place = PlayerMovement::Instance->InitialPositionY();
        // Both callbacks look the hero up again on each call. If he is gone midway, the height
        // reads 0 and the move does nothing.
        const auto height = [this] { return HeroHeight(); };
        const auto move = [this](float y) { MoveHeroTo(y); };
        opening.Join(Tween::To<float>(this, height, move, place, movementSeconds).SetEase(Ease::Linear));
    }
    if (horde && bottomScreenHeightWorldUnit) {
        // The end point lies a set distance under the screen's bottom edge: with the edge at -10
        // and a distance of 3, the horde stops at -13.
        const float outOfSight = bottomScreenHeightWorldUnit->Value() - hordeEndBelowScreen;
        opening.Join(Tween::MoveLocalY(*horde, outOfSight, movementSeconds).SetEase(Ease::Linear));
    }
    opening.AppendCallback([this] { EndSequence(); });
}

void TutorialStepComponentFirstPlayIntro::PlayHordeSound() const {
    if (hordeSound && AudioManager::instance) AudioManager::instance->PlayOneShot(hordeSound);
}

float TutorialStepComponentFirstPlayIntro::HeroHeight() const {
    const Ref<PlayerMovement> movement = PlayerMovement::Instance;
    return movement ? movement->Object().Position().y : 0;
}

void TutorialStepComponentFirstPlayIntro::MoveHeroTo(float y) const {
    const Ref<PlayerMovement> movement = PlayerMovement::Instance;
    if (!movement) return;
    Vec3 place = movement->Object().Position();
    place.y = y;
    movement->Object().SetPosition(place);
    // The physics body is moved along with the scene object, so that the two agree on where the
    // hero is. Only y changes; x and z keep their values.
    if (const Ref<Body>& body = movement->Rigidbody()) body->MoveTo(place);
}

void TutorialStepComponentFirstPlayIntro::EndSequence() {
    if (background) background->Object().SetActive(false);
    if (horde) horde->SetActive(false);
    if (const Ref<PlayerMovement> movement = PlayerMovement::Instance) {
        // Without a default head sprite, or a character under the hero, the head stays as it is.
        if (const Ref<Character> character = movement->Object().FindInChildren<Character>();
            character && defaultHeadSprite) {
            character->ChangeHead(defaultHeadSprite);
        }
    }
    if (PlayerEnvironmentSimulator::Instance) PlayerEnvironmentSimulator::Instance->ResetStageModuleSpeed();
    // Set before the event and the completion, so that an `Initialize` set off by either does not
    // stage the opening again.
    playedOut = true;
    // Listeners hear this before `CompleteStep` runs, so they must not count on the step being
    // complete yet.
    if (OnCompleteSequence) OnCompleteSequence->Raise();
    CompleteStep();
}

}  // namespace rm
