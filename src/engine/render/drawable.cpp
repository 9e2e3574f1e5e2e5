/*
 * Keeps a drawable registered with the renderer only while it is enabled.
 */
#include "engine/render/drawable.h"

#include "engine/render/renderer.h"

namespace rm {

void Drawable::OnEnabled() {
    Renderer::Register(*this);
}

void Drawable::OnDisabled() {
    Renderer::Unregister(*this);
}

}  // namespace rm
