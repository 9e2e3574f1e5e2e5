#pragma once

#include "engine/scene/component.h"
#include "foundation/values/incremental_value_handler.h"

namespace rm {

class Stat;
class StatContainerSO;
class StatTypeSO;
class Text;

/// One of the hero's stats on his stat tab, abbreviated. A change punches the label and counts to the new value.
class StatTabUI final : public Component {
public:
    static constexpr int tickPercent = 10;
    static constexpr float punch = 0.3f;
    static constexpr float punchSeconds = 0.25f;
    static constexpr float countSeconds = 0.5f;

    Ref<Text> statText;
    Ref<StatTypeSO> statType;
    Ref<StatContainerSO> statContainer;

private:
    void OnStarted() override;
    void OnDestroyed() override;

    void OnStatChanged(float previous, float current);
    void Paint() const;

    Ref<Stat> stat;
    IncrementalValueHandler incrementalValueHandler;
};

}  // namespace rm
