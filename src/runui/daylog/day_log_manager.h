#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "runui/i_day_log.h"

namespace rm {

class DayStageLogUI;
class RectLayout;
class ScrollView;
class Template;

/// The day log of the day-event screen, which its panels reach as their `IDayLog`: a list that narrates the run, one
/// entry for each record a stage event hands over, with a day header above the first entry of each day. New entries go
/// in at the bottom, pushed in with a pop or placed at once, and the list keeps the newest in view. Adding an entry
/// that carries an outcome is what applies the outcome: its chips pop in and carry it out. Entries are never removed.
///
/// The entries stack down from the top of the scroll view's content, each at minus the heights above it, so their
/// templates pin their bottom edge to the content's top. Once they pass the content's height, the content's top is
/// raised by the excess, and the view, scrolled to its bottom, shows the newest.
class DayLogManager final : public Component, public IDayLog {
public:
    /// Tall enough to fill the day screen's well down to its buttons.
    static constexpr float shownHeight = 700;
    /// What the backpack's panels stretch the overlay to while the backpack is open.
    static constexpr float overlayHeightOverBackpack = 1458.5f;

    const Template* dayStageLogPrefab = nullptr;
    const Template* dayStageLogLuckPrefab = nullptr;
    const Template* dayStageLogOutcomeModifierPrefab = nullptr;
    const Template* dayStageLogOutcomeModifierLuckPrefab = nullptr;
    float defaultLogPushDuration = 0.3f;
    Ease defaultLogPushEase = Ease::InOutBack;
    Ref<ScrollView> scrollRect;
    Ref<RectLayout> logOverlayRT;

    /// The overlay's height as authored.
    float LogOverlayDefaultHeight() const override { return logOverlayDefaultHeight; }
    /// The highest day whose header has been printed.
    int DayAlreadyShown() const { return dayAlreadyShown; }

    // Pushed in with a pop, turning the interface's input off until it is in. The caller appends the result to its
    // own sequence. An entry with an outcome then plays its chips, `modifiersAnimationWaitTime` after the push.
    Sequence DONewLog(const DayStageLog& log) override;
    Sequence DONewLog(const DayStageLogLuck& log) override;
    Sequence DONewLog(const DayStageLogOutcomeModifier& log, float modifiersAnimationWaitTime) override;
    Sequence DONewLog(const DayStageLogOutcomeModifierLuck& log, float modifiersAnimationWaitTime) override;

    // Placed at once; an outcome's chips start at once, on their own.
    void NewLog(const DayStageLog& log);
    void NewLog(const DayStageLogLuck& log);
    void NewLog(const DayStageLogOutcomeModifier& log, float modifiersAnimationWaitTime);
    void NewLog(const DayStageLogOutcomeModifierLuck& log, float modifiersAnimationWaitTime);

    /// The list at its full height, or folded away with its entries kept.
    void ShowLog() override;
    void HideLog() override;
    /// The same on real time, so that a paused game still folds it.
    Tween DOShowLog(float duration);
    Tween DOHideLog(float duration);
    void ShowOverlay() override;
    void HideOverlay() override;
    RectLayout& GetLogOverlay() const override;
    void TryUpdateHighestDayDisplayed(const DayStageLog& log);

private:
    void OnCreated() override;

    /// Makes the entry of the record's kind and fills it, with the day's header when its day is new.
    template <class View, class Record>
    View& MakeEntry(const Template* prefab, const Record& log);
    /// Stacks the entry under the others; answers whether the content must grow to hold it.
    bool Place(DayStageLogUI& entry);
    void PlaceAtOnce(DayStageLogUI& entry);
    Sequence PushIn(DayStageLogUI& entry);
    RectLayout& Content() const;
    Tween TweenHeight(float height, float duration);

    float totalHeight = 0;
    /// Zero or negative: how far the entries have overflowed the content's height.
    float totalExcess = 0;
    int dayAlreadyShown = 0;
    float logOverlayDefaultHeight = 0;
};

}  // namespace rm
