#pragma once

#include <functional>

#include "engine/tween/sequence.h"

namespace rm {

/// Helpers for tweens and sequences. The safe forms report a callback's failure instead of passing it on; nothing in
/// the game uses them, since tween callbacks are called directly.
namespace TweenExtensions {

/// Runs `callback`, and sends a failure to the crash reporter and the console rather than on.
std::function<void()> Wrap(std::function<void()> callback);
Tween& SafeOnComplete(Tween& tween, std::function<void()> callback);
Sequence& SafeOnStart(Sequence& sequence, std::function<void()> callback);
Sequence& SafeAppendCallback(Sequence& sequence, std::function<void()> callback);

/// Calls back once `percentage` of the tween's whole duration, loops included, has passed in real time. The call is
/// apart from the tween: it comes even if the tween is killed, and ends only with `owner`.
Tween& OnPercent(Owner owner, Tween& tween, float percentage, std::function<void()> callback);
/// Appends the tween, with a call at `percentage` of its duration into it.
Sequence& AppendAtPercentage(Sequence& sequence, const Tween& tween, float percentage, std::function<void()> callback);

}  // namespace TweenExtensions
}  // namespace rm
