#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

class Animator;
class BattleEnemyWarningSO;
class Canvas;
class GameEvent;
class Text;

/// The banner that warns of a coming wave: its message slides across with a siren, and a boss's wave adds the
/// yellow tape. Its clip plays the whole banner and switches the banner's canvas and animator off at its end.
class WarningUI final : public Component {
public:
    static inline Ref<WarningUI> instance;

    Ref<Canvas> canvas;
    Ref<Animator> warningAnimator;
    Ref<Text> warningDescriptionText;
    std::vector<Ref<SceneObject>> yellowTapeRolls;

    /// Nothing without a warning. A banner still showing starts over with the new one.
    void PlayAnimation(const Ref<BattleEnemyWarningSO>& warning) const;
    /// For the banner's clip: raises the event.
    static void EventInvoker(const Ref<GameEvent>& event);
    /// For the banner's clip, at its end.
    void EndAnimation() const;

private:
    void OnCreated() override;
};

}  // namespace rm
