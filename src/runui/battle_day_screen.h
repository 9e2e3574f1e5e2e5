#pragma once

#include "engine/scene/component.h"
#include "runui/i_battle_day_screen.h"

namespace rm {

class DayEventMainUI;
class DayLogManager;

/// The day-event screen as the battle panel sees it: the screen's casino buttons and log tab, the day log with its
/// overlay, and the captions and looks that the buttons share. It only passes each call on; the scene sets both.
class BattleDayScreen final : public Component, public IBattleDayScreen {
public:
    Ref<DayEventMainUI> screen;
    Ref<DayLogManager> dayLog;

    PressableButton& ActionPressableButton() override;
    PressableButton& AdvancePressableButton() override;
    void ApplyGreenLook(PressableButton& button) override;
    const std::string& OpenCaption() const override;
    const std::string& ExploreCaption() const override;
    void StopAdvanceDots() override;
    Tween DOShowAdvanceCasinoButton(float duration) override;
    Tween DOHideAdvanceCasinoButton(float duration) override;
    Tween DOShowActionCasinoButton(float duration) override;
    Tween DOHideActionCasinoButton(float duration) override;
    void HideActionCasinoButton() override;
    RectLayout& TabRT() override;
    Tween DOResetTabToDefaultPosition(float duration) override;
    void ShowOverlay() override;
    void HideOverlay() override;
    RectLayout& GetLogOverlay() override;
    float LogOverlayDefaultHeight() const override;
    void HideLog() override;
    Tween DOShowLog(float duration) override;
    void NewLog(const DayStageLogOutcomeModifier& record, float modifiersAnimationWaitTime) override;
    Tween DONewLog(const DayStageLogOutcomeModifier& record, float modifiersAnimationWaitTime) override;
};

}  // namespace rm
