/*
 * Stores each named value as four floats, whichever setter supplied it, and the getters read back
 * the components they need. The type is not recorded, so a colour read as a float gives its red. A
 * name that was not set gives no value, not zero.
 */
#include "engine/render/material.h"

namespace rm {

void Material::Set(std::string_view name, glm::vec4 value) {
    if (glm::vec4* existing = values.Find(name)) {
        *existing = value;
    } else {
        values.Add(std::string(name), value);
    }
}

void Material::Remove(std::string_view name) {
    values.Remove(name);
}

std::optional<float> Material::GetFloat(std::string_view name) const {
    const glm::vec4* value = values.Find(name);
    return value ? std::optional(value->x) : std::nullopt;
}

std::optional<Color> Material::GetColor(std::string_view name) const {
    const glm::vec4* value = values.Find(name);
    return value ? std::optional(Color{value->x, value->y, value->z, value->w}) : std::nullopt;
}

std::optional<glm::vec4> Material::GetVector(std::string_view name) const {
    const glm::vec4* value = values.Find(name);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace rm
