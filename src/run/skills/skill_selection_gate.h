#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/physics/collision_layers.h"
#include "engine/scene/component.h"
#include "engine/texts/placeholders.h"
#include "run/world/i_skill_selection_gate.h"

namespace rm {

class AudioCueSO;
class Collider;
class ParticleSystem;
class SkillDefinition;
class Sprite;
class StageModuleSkillSelection;
class SpriteRenderer;
class StatContainerSO;
class StatTypeSO;
class WorldText;

/// One of a pair of gates across the track, each offering one skill: the hero takes it by walking through. Taking
/// it shrinks the gate away, plays its sound and effect, and announces the skill; the gate then stays taken until it
/// is next enabled.
///
/// A gate is given its skill by `SetWinner` as it comes into view. A gate given none (the pool ran short of skills)
/// hides, so the hero never walks through an empty gate.
class SkillSelectionGate final : public Component, public ISkillSelectionGate {
public:
    /// A title's colouring, from its top to its bottom.
    struct TextGradient {
        Color top = Color::White();
        Color bottom = Color::White();
    };

    /// The table the titles are read from.
    static constexpr const char* titleTable = "Skill Selection";
    /// The depth at which the hero's body is searched for.
    static constexpr float overlapDepth = -2.2f;
    static constexpr float shrinkSeconds = 0.1f;

    /// A gate was taken.
    static inline Event<Ref<SkillDefinition>> OnSelected;
    /// The title's one argument, "value", shared by every gate: a kind without a number keeps the last gate's.
    static inline TextArgs args{{"value", ""}};

    Vec3 halfExtents{1, 1, 1};
    LayerMask playerLayerMask;
    Ref<SpriteRenderer> itemSpriteRenderer;
    Ref<SpriteRenderer> screenSpriteRenderer;
    const Sprite* positiveSprite = nullptr;
    const Sprite* negativeSprite = nullptr;
    Ref<ParticleSystem> positiveGateStayFX;
    Ref<ParticleSystem> negativeGateStayFX;
    Ref<WorldText> nameText;
    TextGradient positiveTextGradient;
    TextGradient negativeTextGradient;
    Ref<AudioCueSO> statUpAudio;
    Ref<AudioCueSO> gunUpgradeAudio;
    Ref<AudioCueSO> statDownAudio;
    Ref<StatTypeSO> attackStatTypeSO;
    Ref<StatContainerSO> playerStatContainer;
    /// The module that carries the pair, which sets itself when it is created and hides the other gates when this
    /// one is taken. Optional.
    Ref<StageModuleSkillSelection> stageModuleSkillSelection;

    void SetStageModuleSkillSelection(StageModuleSkillSelection& module) override;
    void SetWinner(Ref<SkillDefinition> skill) override;
    void Show() override;
    void Hide() override;

    const Ref<SkillDefinition>& Winner() const { return winner; }
    bool AlreadySelected() const { return alreadySelected; }

    /// "+0;-#": a sign and the value rounded half away from zero; a negative value rounding to 0 is "-" alone.
    static std::string FormatSigned(float value);

private:
    void OnEnabled() override;
    void OnUpdate() override;

    void Take();

    Ref<SkillDefinition> winner;
    bool alreadySelected = false;
    Ref<AudioCueSO> positiveAudioToPlay;
    Ref<AudioCueSO> negativeAudioToPlay;
    Ref<ParticleSystem> gateStayFX;
};

}  // namespace rm
