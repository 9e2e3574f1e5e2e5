#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/routine.h"
#include "meta/tutorials/tutorial_step_component.h"

namespace rm {

class MergeItem;
class MergeableMergeItem;
class Text;

/// A step of the bag lesson: once the first battle's bag is open and its hint has been read (a bag that an expedition
/// opens before it is let by), a hand drags from an item to where it should go, over and over, with the words for
/// it, while the player is free to drag anything. Packing and merging are drags, and the highlighter only ever waits
/// for a press on what it points at, so no other kind of step can tell when the lesson is learnt: this one watches
/// the bag itself. It completes when the player has done what it shows, and also when the bag closes for the fight,
/// so that a player who went their own way is never held.
///
/// It points at nothing through the highlighter; its hand and words are the lesson's own, found by target id in the
/// first run's scene as the step starts.
class TutorialStepComponentBagDrag final : public TutorialStepComponent {
public:
    enum class Lesson {
        /// An item from the row into the bag; done when the bag holds an item it did not.
        PackItem,
        /// An item onto its twin; done at a merge. While there are no twins the words stay and the hand rests.
        MergeTwins,
    };

    static constexpr float handTravelSeconds = 0.9f;
    static constexpr float handRestSeconds = 0.5f;

    Lesson lesson = Lesson::PackItem;
    std::string lessonId;
    /// In the "System" table.
    std::string textKey;

    void OnStartStep() override;
    void CompleteStep() override;

private:
    void OnUpdate() override;

    static Routine Teach(Ref<TutorialStepComponentBagDrag> step);
    bool BagReady() const;
    void Show();
    void OnPlacedItemsModified();
    void OnMerge();
    /// Where the hand goes from and to, in world space; none when there is nothing to show.
    std::optional<std::pair<Vec3, Vec3>> Gesture() const;
    void StopWatching();

    Ref<SceneObject> overlay;
    Ref<SceneObject> hand;
    bool teaching = false;
    /// The lesson has shown itself on the open bag.
    bool shown = false;
    std::vector<Ref<MergeItem>> placedAtStart;
};

}  // namespace rm
