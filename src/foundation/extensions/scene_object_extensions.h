#pragma once

#include "engine/scene/component.h"

namespace rm::SceneObjectExtensions {

/// With `includeChildren`, every descendant too, inactive ones included.
void SetLayer(SceneObject& object, int layer, bool includeChildren);

template <class T>
T& GetOrAddComponent(SceneObject& object) {
    if (const Ref<T> existing = object.Find<T>()) return *existing;
    return object.Add<T>();
}

}  // namespace rm::SceneObjectExtensions
