#pragma once

#include "engine/scene/component.h"

namespace rm {

class Text;

namespace CustomVariables {
class IntVariable;
}

/// The merchant's coin counter on his pop-up: "x12", repainted on every change.
class InGameCurrencyShopUI final : public Component {
public:
    Ref<Text> collectedText;
    Ref<CustomVariables::IntVariable> collected;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void Paint(int value) const;
};

}  // namespace rm
