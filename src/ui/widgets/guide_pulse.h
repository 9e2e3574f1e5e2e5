#pragma once

namespace rm {

class SceneObject;
class Text;

/// The two ways a hint asks for a tap. Both loop until stopped, on the interface's own timing.
namespace GuidePulse {

inline constexpr float pulseScaleX = 1.1f;
inline constexpr float pulseSeconds = 0.5f;
inline constexpr float blinkInSeconds = 0.5f;
inline constexpr float blinkSeconds = 1;
inline constexpr float blinkLowAlpha = 64 / 255.0f;

/// Shows the hint at its own size, then stretches it sideways and back, again and again.
void Start(SceneObject& hint);
/// Ends the stretch and puts the hint back to its size; it stays shown.
void Stop(SceneObject& hint);
/// Fades the text in to opaque white, then breathes its alpha between faint and full.
void Blink(Text& text);

}  // namespace GuidePulse

}  // namespace rm
