/*
 * Switches the body's and the shadow's objects as a pair, whole objects and not just their
 * renderers.
 */
#include "combat/missiles/missile_decorator.h"

#include "engine/scene/scene_object.h"

namespace rm {

void MissileDecorator::EnableVisual() const {
    visual->SetActive(true);
    shadow->SetActive(true);
}

void MissileDecorator::DisableVisual() const {
    visual->SetActive(false);
    shadow->SetActive(false);
}

}  // namespace rm
