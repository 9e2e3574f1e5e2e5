#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "foundation/values/incremental_value_handler.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class Canvas;
class RectLayout;
class Text;

/// The small toast that pops up when the player's combat power changes in the menus: the old power, the change in
/// green going up or red going down, and then both count until the old value has become the new one. While a
/// pop-up that changes the power is open, the toast sorts above it, so that the player sees what the change did.
class CombatPowerToastController final : public Component {
public:
    /// A pop-up that the toast shows itself over, such as the one that equips and levels up an item.
    class IShowsCombatPowerChanges {
    public:
        virtual ~IShowsCombatPowerChanges() = default;
    };

    static constexpr const char* combatPowerGlyph = "<sprite=23>";
    static constexpr float growSeconds = 0.5f;
    static constexpr float growOvershoot = 3;
    static constexpr float countSeconds = 0.5f;
    static constexpr float holdSeconds = 0.3f;
    static constexpr float punchSeconds = 0.3f;
    static constexpr float punchScale = 0.2f;
    static constexpr float shrinkSeconds = 0.3f;

    static Ref<CombatPowerToastController> Instance() { return instance; }

    Ref<Canvas> ownCanvas;
    Ref<RectLayout> toastRect;
    Ref<Text> currentText;
    Ref<Text> changeText;
    Ref<SceneObject> upArrow;
    Ref<SceneObject> downArrow;
    Color gainColor{0, 1, 0, 1};
    Color lossColor{1, 0, 0, 1};

    /// Shows one change; a new one while it shows starts over from the panel's current size.
    void AnimateCombatPower(int combatPowerBeforeAdd, int addAmount);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void RefreshCurrent();
    void RefreshChange();
    void OnPopUpShown(Ref<PopUpScreen> popUp);
    void OnPopUpDestroyed(Ref<PopUpScreen> popUp);

    static inline Ref<CombatPowerToastController> instance;

    Sequence sequence;
    IncrementalValueHandler currentValueHandler;
    IncrementalValueHandler toAddValueHandler;
    int defaultSortingOrder = 0;
};

}  // namespace rm
