/*
 * Builds a log entry from a record, stacks it under the earlier ones and raises the content when
 * they no longer fit. Each public overload goes through MakeEntry and then either PushIn, which
 * animates, or PlaceAtOnce; both rely on Place for the arithmetic. Place keeps running totals of
 * the heights and the overflow, so entries have to pass through it in the order they should
 * appear. Folding the list changes the scroll view's height and leaves those totals alone.
 */
#include "runui/daylog/day_log_manager.h"

#include <algorithm>

#include "engine/canvas/scroll_view.h"
#include "engine/scene/template.h"
#include "foundation/extensions/rect_layout_extensions.h"
#include "run/outcomes/day_stage_log.h"
#include "runui/daylog/day_stage_log_luck_ui.h"
#include "runui/daylog/day_stage_log_outcome_modifier_luck_ui.h"
#include "runui/daylog/day_stage_log_outcome_modifier_ui.h"
#include "runui/daylog/day_stage_log_ui.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {

void DayLogManager::OnCreated() {
    // Read on creation, before a panel stretches the overlay and the authored height is lost.
    logOverlayDefaultHeight = logOverlayRT->SizeDelta().y;
}

// The day is compared before the mark is raised, so only the first entry of a day gets the header.
// With the mark at 2, a day 3 record gets one and moves the mark to 3; the next day 3 record gets
// none. The maximum keeps a late record of an earlier day from lowering the mark.
template <class View, class Record>
View& DayLogManager::MakeEntry(const Template* prefab, const Record& log) {
    View& view = Instantiate<View>(prefab, Ref<SceneObject>(&Content().Object()));
    view.Initialize(log, log.day > dayAlreadyShown);
    dayAlreadyShown = std::max(dayAlreadyShown, log.day);
    return view;
}

Sequence DayLogManager::DONewLog(const DayStageLog& log) {
    return PushIn(MakeEntry<DayStageLogUI>(dayStageLogPrefab, log));
}

Sequence DayLogManager::DONewLog(const DayStageLogLuck& log) {
    return PushIn(MakeEntry<DayStageLogLuckUI>(dayStageLogLuckPrefab, log));
}

Sequence DayLogManager::DONewLog(const DayStageLogOutcomeModifier& log, float modifiersAnimationWaitTime) {
    auto& entry = MakeEntry<DayStageLogOutcomeModifierUI>(dayStageLogOutcomeModifierPrefab, log);
    Sequence sequence = Sequence::Create(this);
    // The entry is placed while the sequence is being built; the chips are appended so that they
    // wait for the push to end.
    sequence.Append(PushIn(entry));
    sequence.Append(entry.DOProcessModifiers(modifiersAnimationWaitTime));
    return sequence;
}

Sequence DayLogManager::DONewLog(const DayStageLogOutcomeModifierLuck& log, float modifiersAnimationWaitTime) {
    auto& entry = MakeEntry<DayStageLogOutcomeModifierLuckUI>(dayStageLogOutcomeModifierLuckPrefab, log);
    Sequence sequence = Sequence::Create(this);
    sequence.Append(PushIn(entry));
    sequence.Append(entry.DOProcessModifiers(modifiersAnimationWaitTime));
    return sequence;
}

void DayLogManager::NewLog(const DayStageLog& log) {
    PlaceAtOnce(MakeEntry<DayStageLogUI>(dayStageLogPrefab, log));
}

void DayLogManager::NewLog(const DayStageLogLuck& log) {
    PlaceAtOnce(MakeEntry<DayStageLogLuckUI>(dayStageLogLuckPrefab, log));
}

void DayLogManager::NewLog(const DayStageLogOutcomeModifier& log, float modifiersAnimationWaitTime) {
    auto& entry = MakeEntry<DayStageLogOutcomeModifierUI>(dayStageLogOutcomeModifierPrefab, log);
    PlaceAtOnce(entry);
    entry.DOProcessModifiers(modifiersAnimationWaitTime);
}

void DayLogManager::NewLog(const DayStageLogOutcomeModifierLuck& log, float modifiersAnimationWaitTime) {
    auto& entry = MakeEntry<DayStageLogOutcomeModifierLuckUI>(dayStageLogOutcomeModifierLuckPrefab, log);
    PlaceAtOnce(entry);
    entry.DOProcessModifiers(modifiersAnimationWaitTime);
}

// Works on the totals at once, even when the push that shows the entry plays later, so several
// entries can be queued without landing on each other.
bool DayLogManager::Place(DayStageLogUI& entry) {
    scrollRect->SetVerticalNormalizedPosition(0);
    RectLayout& content = Content();
    // The height the content has once every raise asked for so far is done, so that a second push in the same
    // frame, while the first one's raise has yet to move, measures against the raised content.
    // Measured as the log stands when shown: a fight's victory places its entry while the log is still closed.
    const float closedBy = shownHeight - scrollRect->Object().Layout().Size().y;
    // Take a 700 high content, not yet moved, in an open view, with entries of 650 in it. An entry
    // of 100 overflows by 50, so totalExcess becomes -50. A second of 80 in the same frame
    // measures 700 + 50 = 750 against 830, overflows by 80 and brings totalExcess to -130.
    const float height = content.Size().y + closedBy - content.OffsetMax().y - totalExcess;
    // The new entry's own height counts, as its bottom edge is what gets pinned: heights of 100
    // and 80 land at -100 and -180. It is read once, so a later change of height would not move
    // the entries below.
    totalHeight += entry.RectTransform().Size().y;
    entry.RectTransform().SetAnchoredPosition({0, -totalHeight});
    const float overflow = height - totalHeight;
    // An exact fit needs no raise.
    if (overflow >= 0) return false;
    totalExcess += overflow;
    return true;
}

void DayLogManager::PlaceAtOnce(DayStageLogUI& entry) {
    // Passes the accumulated excess, not this entry's share, because the top is set as an absolute
    // value.
    if (Place(entry)) RectLayoutExtensions::SetTop(Content(), totalExcess);
}

Sequence DayLogManager::PushIn(DayStageLogUI& entry) {
    // Shrunk right away, not by the sequence, so the entry stays unseen while the push waits its
    // turn in the caller's sequence.
    entry.Object().SetLocalScale(0);
    const bool grows = Place(entry);
    Sequence push = Sequence::Create(this);
    // A callback, so input goes off when the push starts to play and not when it is built.
    push.AppendCallback([] { EventSystemSingleton::DisableInput(); });
    push.Join(Tween::Scale(entry.Object(), 1, defaultLogPushDuration).SetEase(defaultLogPushEase));
    // Runs beside the pop for the same duration, so the room opens as the entry grows.
    if (grows) push.Join(RectLayoutExtensions::DOSetTop(Content(), totalExcess, defaultLogPushDuration));
    push.OnComplete([] { EventSystemSingleton::EnableInput(); });
    return push;
}

void DayLogManager::ShowLog() {
    RectLayout& rect = scrollRect->Object().Layout();
    rect.SetSizeDelta({rect.SizeDelta().x, shownHeight});
}

void DayLogManager::HideLog() {
    RectLayout& rect = scrollRect->Object().Layout();
    rect.SetSizeDelta({rect.SizeDelta().x, 0});
}

Tween DayLogManager::DOShowLog(float duration) {
    return TweenHeight(shownHeight, duration);
}

Tween DayLogManager::DOHideLog(float duration) {
    return TweenHeight(0, duration);
}

Tween DayLogManager::TweenHeight(float height, float duration) {
    RectLayout& rect = scrollRect->Object().Layout();
    // The lambdas refer to the layout itself, not to the local name, so they outlive this call as
    // long as the layout does. The width is read afresh at each step, which keeps a change of
    // width made during the tween.
    return Tween::To<float>(
               rect, [&rect] { return rect.SizeDelta().y; },
               [&rect](float y) { rect.SetSizeDelta({rect.SizeDelta().x, y}); }, height, duration)
        .SetUnscaled();
}

void DayLogManager::ShowOverlay() {
    logOverlayRT->Object().SetActive(true);
}

void DayLogManager::HideOverlay() {
    logOverlayRT->Object().SetActive(false);
}

RectLayout& DayLogManager::GetLogOverlay() const {
    return *logOverlayRT;
}

void DayLogManager::TryUpdateHighestDayDisplayed(const DayStageLog& log) {
    // Raises the mark without printing anything, so later entries of that day come without a
    // header.
    dayAlreadyShown = std::max(dayAlreadyShown, log.day);
}

RectLayout& DayLogManager::Content() const {
    return *scrollRect->content;
}

}  // namespace rm
