#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class DayNightCycleSlotUI;
class RectLayout;

/// One strip of the day-cycle display: a night, then the morning, afternoon and evening after it. The display keeps
/// two, the one shown and the one waiting to its right with the coming night, and swaps them each day.
class DayNightCycleRotatorUI final : public Component {
public:
    Ref<DayNightCycleSlotUI> slotNight;
    Ref<DayNightCycleSlotUI> slotMorning;
    Ref<DayNightCycleSlotUI> slotAfternoon;
    Ref<DayNightCycleSlotUI> slotEvening;

    RectLayout& RectTransform() const { return *rectTransform; }

    /// As a strip waiting for its day: the night showing but empty, the day's bars empty and its icons shrunk away
    /// until they pop in, the evening's bar hidden until the morning brings it in.
    void ResetToDefaultState();

private:
    void OnCreated() override;

    Ref<RectLayout> rectTransform;
};

}  // namespace rm
