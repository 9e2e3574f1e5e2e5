#pragma once

#include "foundation/values/incremental_value_handler.h"

namespace rm {

/// A counted value with a maximum, which reports once that the maximum is reached and holds the value there. Only a
/// set or add that leaves the value below the maximum, or `Initialize` with the reset flag, lets it report again, so
/// a tween alone never completes it twice.
class ProgressValueHandler final : public IncrementalValueHandler {
public:
    Event<> OnProgressComplete;

    float MaxValue() const { return maxValue; }
    /// The share of the maximum reached, from 0 to 1. The maximum must be above 0.
    float ProgressNormalized() const;
    bool IsProgressFinished() const { return progressFinished; }

    /// Sets both numbers as they are: no tween is stopped and nothing is reported.
    void Initialize(float initialValue, float newMaxValue, bool resetProgressFinished);
    void SetMaxValue(float value);
    /// Always stops a running tween, whatever `isPartOfSequence` says.
    void SetValue(float value, bool isPartOfSequence) override;
    void AddValue(float value, bool isPartOfSequence) override;

protected:
    void OnUpdate() override;

private:
    void CheckCompletion();

    float maxValue = 0;
    bool progressFinished = false;
};

}  // namespace rm
