#pragma once

namespace rm {

/// What a progress bar tells the listeners of its full bar.
struct ReceiveEventArgs {
    int BarsCompleted = 0;
    /// What is still to be added past this bar's maximum.
    float RemainingToAdd = 0;
};

/// How the listeners of a full bar want the next bar: filled in by them, read by the bar.
struct SendEventArgs {
    /// Carry the rest past the next maximum too, instead of stopping there.
    bool CanRemainingValueExtrapolateMaxValue = false;
    bool ResetToZero = true;
    /// The next bar's maximum; 0 keeps the old one.
    float MaxValue = 0;
};

}  // namespace rm
