#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class AudioCueSO;
class Text;

/// A localized "Level N" label, which can punch and sound as the level rises.
class LevelText final : public Component {
public:
    static constexpr float punchSeconds = 0.2f;
    static constexpr int punchVibrato = 10;

    Ref<Text> levelText;
    Ref<AudioCueSO> levelTextPunchAudio;

    void SetLevel(int level, bool animate);
    void UpdateLevelText(const std::string& level);
    void SetTextColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
};

}  // namespace rm
