#pragma once

#include "engine/scene/component.h"

namespace rm::kit {

/// Makes a scroll list's content as tall as the rows in it, laid out by the column layout on the same object, so that
/// the list scrolls exactly to its last row. It runs before the layout's own late update.
class ListHeight final : public Component {
private:
    void OnLateUpdate() override;
};

}  // namespace rm::kit
