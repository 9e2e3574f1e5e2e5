#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "foundation/min_max_range.h"
#include "foundation/pools/scene_object_pool.h"

namespace rm {

struct DamageOutcome;
class WorldText;

/// A number that pops up over the stage and fades: damage, a critical hit or a dodge over an enemy, a hit, a heal
/// or collected coins over the hero. It comes from a pool and goes back to it when its animation ends; a text still
/// animating that is animated again starts over.
class CombatText final : public Component {
public:
    static constexpr Color CRITICAL_COLOR{1, 165.0f / 255, 0, 1};
    static constexpr Color DODGE_COLOR{1, 0, 1, 1};
    /// How far a text over the hero rises unless told.
    static constexpr float defaultRise = 0.4f;

    Ref<WorldText> textMesh;

    CombatText& SetText(std::string text);
    /// `format` holds "{0}", which takes the number rounded to a whole one.
    CombatText& SetText(std::string_view format, float number);
    CombatText& SetPosition(Vec3 position);
    CombatText& SetLocalPosition(Vec3 position);
    void Enable(bool value) const;
    bool IsEnabled() const;
    void SetRelatedPool(Ref<ObjectPoolBehaviour<CombatText>> pool) { relatedPool = pool; }

    /// Bursts out by a random offset within the ranges and fades. A dodge shows magenta, a critical orange and
    /// bigger; a critical dodge is magenta but moves as a critical.
    void AnimateEnemy(bool isCritical, bool isDodge, MinMaxRange randomizeMinMaxX, MinMaxRange randomizeMinMaxY);
    /// Rises by `targetLocalPositionY`, swells, then shrinks away.
    void AnimatePlayer(Color initialColor, float targetLocalPositionY = defaultRise);

    /// A hit's number over an enemy or the boss standing at `at`, raised by `offset`, or the dodge text; nothing
    /// without a pool to take it from.
    static void ShowHit(const Ref<ObjectPoolBehaviourChannel<CombatText>>& channel, Vec3 at, Vec3 offset,
                        const DamageOutcome& outcome, MinMaxRange hopX, MinMaxRange hopY);

private:
    Sequence Restart(Color color);
    Tween FadeOut(float seconds);
    void Finish();

    /// Looked up at the first dodge.
    static inline std::string dodgeString;

    Ref<ObjectPoolBehaviour<CombatText>> relatedPool;
    Sequence animation;
};

/// The combat texts' pool, which switches a text's label on as it goes out and off as it comes back.
class ObjectPoolCombatText final : public SceneObjectPool<CombatText> {
protected:
    void OnGetItem(CombatText& item) override;
    void OnReleaseItem(CombatText& item) override;
};

using ObjectPoolCombatTextChannel = ObjectPoolBehaviourChannel<CombatText>;

}  // namespace rm
