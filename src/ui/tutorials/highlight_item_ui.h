#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class Animator;
class Button;
class Canvas;
class CustomButton;
class Image;
class SceneObject;

/// The overlay of the menu's tutorials: it darkens the screen around one target with four cover panels, points a
/// hand at it and tells the running step when the player presses it. There is one, in the menu scene. It follows
/// its target each frame, so a target that slides or grows into place stays framed.
///
/// Every action of the menu's entry queue pauses it: a pop-up that opens as the menu starts hides the overlay until
/// its action completes, and then it comes back unless the highlight ended meanwhile.
class HighlightItemUI final : public Component {
public:
    enum class HighlightItemType : std::int32_t { RECT_TRANSFORM = 0, BUTTON = 1, CUSTOM_BUTTON = 2 };
    enum class HandAnimatorType : std::int32_t {
        Pointing = 0,
        Pointing_Higher = 1,
        Swerving = 2,
        SwervingY = 3,
        Pointing_NOBG = 4,
    };

    /// How one step highlights its target.
    struct HighlighterConfig {
        /// Filled as the step starts, from its target id or by the step's kind.
        Ref<SceneObject> targetObject;
        /// A plain rectangle watches no press, so such a step must end some other way.
        HighlightItemType type = HighlightItemType::RECT_TRANSFORM;
        bool showCover = true;
        Color coverColor = Color::Bytes(0, 0, 0, 96);
        float coverPaddingLeft = 0;
        float coverPaddingRight = 0;
        float coverPaddingTop = 0;
        float coverPaddingDown = 0;
        /// Whether the cover takes the taps that miss the target.
        bool coverRaycastTarget = true;
        bool showHand = true;
        HandAnimatorType handAnimatorType = HandAnimatorType::Pointing;
        Vec2 handOffset{0};
        /// Moves the overlay under the target, to draw in the target's own order.
        bool parentToTarget = false;
        /// Negative keeps the overlay's own sorting order.
        int canvasOverrideSortingOrder = -1;
    };

    static inline Ref<HighlightItemUI> instance;
    /// Called when the player presses the watched target; the running step sets it.
    static inline std::function<void()> OnInteractedWithHighlightedItem;

    Ref<Canvas> tutorialCanvas;
    Ref<Image> coverLeft;
    Ref<Image> coverRight;
    Ref<Image> coverUp;
    Ref<Image> coverDown;
    /// Plays the hand's clips on its own object, which the highlighter places; the icon lies within it.
    Ref<Animator> handAnimator;
    Ref<Image> handIcon;

    /// The state that the hand plays for each kind of pointing, in the order of `HandAnimatorType`.
    static const std::string& HandState(HandAnimatorType type);

    /// Whether the configuration names a live target with the button its type watches.
    static bool CanHighlight(const HighlighterConfig& config);
    /// The kind of press to watch on an object: its custom button's, else its engine button's, else none.
    static HighlightItemType ButtonTypeOf(const SceneObject& target);
    void Highlight(const HighlighterConfig& config);
    /// Ends the highlight: forgets the watched button and hides the overlay.
    void Stop();
    void Hide();
    void Show();
    void Pause();
    void Resume();
    void InteractWithHighlightedItem();

    bool IsHighlighting() const { return isHighlighting; }
    bool IsPaused() const { return isPaused; }
    /// What the player is shown to press: the target while the overlay shows, else none.
    Ref<SceneObject> ShownTarget() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnLateUpdate() override;

    void Watch(const HighlighterConfig& config);
    void StopWatching();
    void InternalHighlight();
    /// The target's rectangle in the overlay's space, measured from the overlay's centre.
    std::optional<Rect> TargetRect() const;
    void PlaceCover(const Rect& target);
    void PlaceHand(const Rect& target);
    /// The hand moves as one: the animator's object, which holds the icon.
    SceneObject* HandObject() const;
    void ShowCanvas(bool shown);
    void OnQueueActionStarted();
    void OnQueueActionCompleted();

    HighlighterConfig current;
    Ref<CustomButton> watchedCustomButton;
    Ref<Button> watchedButton;
    Ref<SceneObject> createdParent;
    int defaultSortingOrder = 0;
    bool isHighlighting = false;
    bool isPaused = false;
};

}  // namespace rm
