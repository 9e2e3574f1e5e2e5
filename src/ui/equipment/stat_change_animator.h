#pragma once

#include "engine/scene/component.h"

namespace rm {

class Stat;
class StatContainerSO;
class StatTypeSO;
class Text;

/// The hero's attack, health and defence as whole numbers on the equipment page, rewritten whenever one of them
/// changes: a piece put on, a slot levelled, a talent bought.
class StatChangeAnimator final : public Component {
public:
    Ref<StatContainerSO> playerStatContainer;
    Ref<StatTypeSO> attackStatType;
    Ref<StatTypeSO> healthStatType;
    Ref<StatTypeSO> defenseStatType;
    Ref<Text> healthText;
    Ref<Text> attackText;
    Ref<Text> defenseText;

private:
    void OnCreated() override;
    /// Looks the stats up, writes them and follows them; nothing for a stat without a type or a label.
    void Follow(const Ref<StatTypeSO>& type, const Ref<Text>& label, Stat*& stat);
    static void Write(const Ref<Text>& label, float value);

    Stat* attackStat = nullptr;
    Stat* healthStat = nullptr;
    Stat* defenseStat = nullptr;
};

}  // namespace rm
