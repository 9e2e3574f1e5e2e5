#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {
class Image;
}

namespace rm::kit {

/// A switch that a tap on its button flips. `onChanged` carries the new state, on a tap or a `SetOn` that changes it.
class Toggle final : public Component {
public:
    Ref<Image> image;
    Event<bool> onChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void Flip() { SetOn(!on); }

private:
    void Show();

    bool on = false;
};

}  // namespace rm::kit
