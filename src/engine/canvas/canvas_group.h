#pragma once

#include "engine/render/tintable.h"
#include "engine/scene/component.h"

namespace rm {

/// Settings shared by a whole subtree of a canvas: its opacity, whether its controls answer, and whether taps stop
/// on it at all. Groups nest: alphas multiply and a switch that is off anywhere above wins, unless a group ignores
/// the groups above it. Only an enabled group counts.
class CanvasGroup final : public Component, public Tintable {
public:
    float alpha = 1;
    /// Off greys out the buttons, sliders and scroll views beneath, which still catch taps.
    bool interactable = true;
    /// Off lets taps through the whole subtree to whatever lies behind it.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    Color Tint() const override { return Color::White().WithAlpha(alpha); }
    void SetTint(Color value) override { alpha = value.a; }

    /// The product of the alphas of the groups that hold `object`, its own group excluded.
    static float AlphaAbove(const SceneObject& object);
    /// Whether every group from `object` up allows its controls to answer.
    static bool AllowsInteraction(const SceneObject& object);
    /// Whether every group from `object` up lets taps stop there.
    static bool BlocksRaycasts(const SceneObject& object);

private:
    template <class F>
    static bool AllGroupsFrom(const SceneObject& object, F allows);
};

}  // namespace rm
