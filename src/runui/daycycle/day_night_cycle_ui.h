#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/texts/placeholders.h"
#include "engine/tween/tween.h"
#include "run/day_stage.h"
#include "run/i_day_night_cycle_handler.h"

namespace rm {

class Canvas;
class DayNightCycleRotatorUI;
class DayNightCycleSlotUI;
class PopUpScreen;
class Sprite;
class Template;
class Text;

/// The day-cycle display at the top of the run: "Day N/M" and a strip of the day's stages, each with the icon of the
/// event planned for it and a bar that fills percent by percent with the cycle. Through the morning the strip slides
/// one slot left to bring in the coming night from the waiting strip; at a new day the waiting strip, already
/// carrying the next day's icons, slides in to take its place. The stage controller tells it the day and the icons;
/// the cycle's handler chain tells it the time.
class DayNightCycleUI final : public Component, public IDayNightCycleHandler {
public:
    using Icons = std::array<const Sprite*, 4>;

    /// Where the display's centre sits below the top of the screen when shown, and above it when hidden.
    static constexpr float shownY = -103;
    static constexpr float hiddenY = 103;

    static inline Ref<DayNightCycleUI> Instance;

    Ref<Canvas> canvas;
    Ref<Text> dayText;
    Ref<DayNightCycleRotatorUI> rotatorOne;
    Ref<DayNightCycleRotatorUI> rotatorTwo;
    /// The merchant's skill pick, which the display stays drawn above while it shows, so its fills stay in view.
    const Template* skillSelectionPopUp = nullptr;

    /// "Day N/M".
    void UpdateDayText(int currentDay, int maxDays);
    void UpdateDayText(std::string text);
    /// Icon i, from 0, goes to day stage i + 1.
    void UpdateDayIcons(const Icons& icons);
    /// Morning to Evening on the shown strip; Night on the waiting one, which shows that night.
    void SetIcon(DayStage dayStage, const Sprite* icon);
    /// Slides the waiting strip in with the next day's icons.
    void AnimateNewDay(Icons icons);
    /// The run's last day: its morning leaves the strips where they are, as no night follows.
    void SetLastDay() { isLastDay = true; }
    bool IsLastDay() const { return isLastDay; }

    Tween DOShow(float duration);
    Tween DOHide(float duration);

    void HandleDayStage(IDayNightCycleControl& cycleControl) override;

    DayNightCycleRotatorUI& CurrentRotator() const { return *currentRotator; }
    DayNightCycleRotatorUI& BackupRotator() const { return *backupRotator; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnPopUpShown(Ref<PopUpScreen> popUp);
    void OnPopUpDestroyed(Ref<PopUpScreen> popUp);
    void SwapRotators(const Icons& icons);
    void Punch(DayNightCycleSlotUI& slot);

    Ref<DayNightCycleRotatorUI> currentRotator;
    Ref<DayNightCycleRotatorUI> backupRotator;
    bool isLastDay = false;
    TextArgs dayIndicatorArgs;
};

}  // namespace rm
