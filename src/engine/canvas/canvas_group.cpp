/*
 * The three public questions share one walk from an object to the top of its hierarchy, which
 * skips objects without an enabled group and ends at the first refusal or at a group that ignores
 * its parents.
 */
#include "engine/canvas/canvas_group.h"

namespace rm {

template <class F>
bool CanvasGroup::AllGroupsFrom(const SceneObject& object, F allows) {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const Ref<CanvasGroup> group = at->Find<CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled()) continue;
        if (!allows(*group)) return false;
        // Tested after `allows`, so a group that ignores its parents still has its own say.
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

float CanvasGroup::AlphaAbove(const SceneObject& object) {
    float alpha = 1;
    AllGroupsFrom(object, [&](const CanvasGroup& group) {
        // The object's own group adds no alpha, yet it still ends the walk if it ignores its
        // parents, leaving 1.
        if (&group.Object() != &object) alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    return AllGroupsFrom(object, [](const CanvasGroup& group) { return group.interactable; });
}

bool CanvasGroup::BlocksRaycasts(const SceneObject& object) {
    return AllGroupsFrom(object, [](const CanvasGroup& group) { return group.blocksRaycasts; });
}

}  // namespace rm
