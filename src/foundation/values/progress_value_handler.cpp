/*
 * Adds a maximum to the counted value. Sets, tween steps and changes of the maximum all end in
 * `CheckCompletion`, which caps the value and reports once, guarded by `progressFinished`.
 */
#include "foundation/values/progress_value_handler.h"

#include <algorithm>

namespace rm {

float ProgressValueHandler::ProgressNormalized() const {
    return std::clamp(CurrentValue() / maxValue, 0.0f, 1.0f);
}

void ProgressValueHandler::Initialize(float initialValue, float newMaxValue, bool resetProgressFinished) {
    if (resetProgressFinished) progressFinished = false;
    currentValue = initialValue;
    maxValue = newMaxValue;
}

void ProgressValueHandler::SetMaxValue(float value) {
    maxValue = value;
    // Lowering the maximum can complete the progress: at 80, a new maximum of 60 caps the value to
    // 60 and reports.
    CheckCompletion();
}

void ProgressValueHandler::SetValue(float value, bool /*isPartOfSequence*/) {
    isNestedInSequence = false;
    ForceKillTween();
    currentValue = value;
    if (value < maxValue) progressFinished = false;
    CheckCompletion();
}

void ProgressValueHandler::AddValue(float value, bool /*isPartOfSequence*/) {
    isNestedInSequence = false;
    // The sum starts from the running tween's end: adding 5 during a count from 10 to 30 gives 35.
    ForceKillTween();
    SetValue(currentValue + value, false);
}

void ProgressValueHandler::OnUpdate() {
    IncrementalValueHandler::OnUpdate();
    CheckCompletion();
}

void ProgressValueHandler::CheckCompletion() {
    if (progressFinished || currentValue < maxValue) return;
    currentValue = maxValue;
    // Set before the report, because a listener may call `Initialize` to clear it for the next
    // round.
    progressFinished = true;
    OnProgressComplete.Raise();
}

}  // namespace rm
