#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class Text;

/// A hint for the player while the game loads: one of its keys of the "System" table, drawn at random. The tip
/// stays hidden when the list is empty or the table has no text for the key drawn.
class TipUI final : public Component {
public:
    Ref<Text> tipText;
    std::vector<std::string> tipKeys;

    void ShowRandom();
};

}  // namespace rm
