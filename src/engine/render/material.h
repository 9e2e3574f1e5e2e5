#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace rm {

/// Named values that change how a sprite is drawn. A renderer reads its own block first, then the material it
/// shares with others (a background's scroll offset, say), then the default. These names mean something:
///
/// - `_Color` (colour): multiplies the tint.
/// - `_FlashAmount` (0 to 1) and `_FlashColor` (white): how far the whole shape turns to the flash colour.
/// - `_HitTime` (game seconds): flashes fully at that time, fading out over `hitFlashSeconds`.
/// - `_OverrideColor` (colour): replaces the sprite's colours as far as its alpha says.
/// - `_Fade` (1): multiplies the alpha.
/// - `_Offset` and `_Tiling` ((0, 0) and (1, 1)): how far the picture has scrolled, and how often it repeats across
///   the sprite, in whole pictures.
class Material {
public:
    static constexpr std::string_view mainColor = "_Color";
    static constexpr std::string_view flashAmount = "_FlashAmount";
    static constexpr std::string_view flashColor = "_FlashColor";
    static constexpr std::string_view hitTime = "_HitTime";
    static constexpr std::string_view overrideColor = "_OverrideColor";
    static constexpr std::string_view fade = "_Fade";
    static constexpr std::string_view offset = "_Offset";
    static constexpr std::string_view tiling = "_Tiling";
    static constexpr float hitFlashSeconds = 0.15f;

    void SetFloat(std::string_view name, float value) { Set(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { Set(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, glm::vec4 value) { Set(name, value); }
    bool Has(std::string_view name) const { return values.Find(name) != nullptr; }
    void Remove(std::string_view name);
    void Clear() { values.clear(); }

    std::optional<float> GetFloat(std::string_view name) const;
    std::optional<Color> GetColor(std::string_view name) const;
    std::optional<glm::vec4> GetVector(std::string_view name) const;

private:
    void Set(std::string_view name, glm::vec4 value);

    OrderedMap<std::string, glm::vec4> values;
};

}  // namespace rm
