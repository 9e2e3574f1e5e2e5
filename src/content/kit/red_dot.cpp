/*
 * Draws an alert dot and ties its visibility to the alert component's show and hide events.
 */
#include "content/kit/red_dot.h"

#include "content/kit/kit.h"
#include "engine/scene/scene_object.h"
#include "ui/alerts/alert_bubble_component.h"

namespace rm::kit {

AlertBubbleComponent& RedDot(Builder owner, Builder dot) {
    Picture(dot, "ui/red_dot");
    dot.Object().SetActive(false);
    // Sits on the owner, since the dot's own object is switched off while nothing alerts.
    auto& bubble = owner.Add<AlertBubbleComponent>();
    // The handlers copy this reference, as they run after `dot` is gone.
    const Ref<SceneObject> shown = dot.Object();
    bubble.OnShowAlert.Wire(dot.Object(), [shown] { shown->SetActive(true); });
    bubble.OnHideAlert.Wire(dot.Object(), [shown] { shown->SetActive(false); });
    return bubble;
}

}  // namespace rm::kit
