#pragma once

#include "ui/privilege_cards/privilege_card.h"

namespace rm {

class Text;

/// The no-ads card in small, inside the pop-ups that offer an ad: what it brings once and every day, and a mark once
/// it is owned. It draws itself as it is created.
class PrivilegeCardNoAdsContextual final : public PrivilegeCard {
public:
    Ref<Text> oneTimeOnlyRewardText;
    Ref<SceneObject> oneTimeOnlyRewardCheckmark;
    Ref<Text> dailyRewardText;
    Ref<SceneObject> cardActiveGO;

    void SetupAdFreeCard();

private:
    void OnCreated() override { SetupAdFreeCard(); }
};

}  // namespace rm
