#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {
class Text;
}

namespace rm::kit {

/// A count beside its currency's icon, shortened so that it always fits its pill: 980, 12.3K, 4.5M.
class CurrencyChip final : public Component {
public:
    Ref<Text> label;

    std::int64_t Count() const { return count; }
    void SetCount(std::int64_t value);

    /// Three significant figures at most from ten thousand on, cut rather than rounded, so that a count never shows
    /// more than the player has.
    static std::string Abbreviate(std::int64_t count);

private:
    std::int64_t count = 0;
};

}  // namespace rm::kit
