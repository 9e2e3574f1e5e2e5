#pragma once

#include "engine/anim/state_behaviour.h"
#include "engine/tween/ease.h"
#include "foundation/min_max_range.h"

namespace rm {

class Boss;
class Tween;

/// A boss's wander about its arena while its state lasts: it rests, glides to a random point of the arena, rests
/// again. The rest left over carries into the state's next visit; the first visit moves at once. Leaving the state
/// stops the glide where it is.
class MoveBehaviour final : public StateBehaviour {
public:
    /// Where a boss may go, around the middle of the screen's width and its settled height.
    struct Area {
        float moveSpeed = 1;
        Ease ease = Ease::InOutSine;
        MinMaxRange minMaxPosX;
        MinMaxRange minMaxPosY;
    };
    struct Settings {
        Area area;
        MinMaxRange minMaxRestTime;
    };

    Area area;
    MinMaxRange minMaxRestTime;

    MoveBehaviour() = default;
    explicit MoveBehaviour(const Settings& settings) : area(settings.area), minMaxRestTime(settings.minMaxRestTime) {}

    /// Glides `boss` to a random point of `area`, in as long as its speed takes over the distance.
    static Tween MoveToRandomPoint(Boss& boss, const Area& area);

    bool IsRepositioning() const { return isRepositioning; }

    void OnStateEnter(Animator& animator, const AnimatorState& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorState& state) override;
    void OnStateExit(Animator& animator, const AnimatorState& state) override;

private:
    bool isRepositioning = false;
    float currentRestTime = 0;
};

}  // namespace rm
