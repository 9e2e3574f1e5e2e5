#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

class Canvas;
class Image;
class ProgressMapItem;
class ProgressMapSystem;
class RectLayout;
class Slider;
class StageSO;

/// The slider at the side of the run's screen that follows how far the hero has come through the placed stage
/// modules. The first placement starts the map with the hero's marker at 0; the second slides it in. From then on,
/// every frame, the hero's marker takes the distance travelled, which the slider shows as a share of `fullDistance`.
/// Until the first placement it does nothing.
class ProgressMapUI final : public Component {
public:
    static constexpr float shownX = 58;
    static constexpr float hiddenX = -58;
    static constexpr float showSeconds = 1;
    static constexpr float hideSeconds = 0.5f;

    Ref<Canvas> canvas;
    Ref<FloatVariable> distanceTravelled;
    Ref<Slider> slider;
    Ref<RectLayout> sliderRectTransform;
    Ref<Image> portrait;
    Ref<Image> endEventIcon;
    Ref<ProgressMapSystem> progressMapSystem;
    Ref<CustomVariables::StageSOVariable> currentStageSO;
    std::string progressMapPlayerID = "player";
    /// The distance at which the slider is full.
    float fullDistance = 1;

    /// Told with the count of modules placed so far, the new one included.
    void OnModulePlaced(int modulesPlaced) const;
    void SetVisibility(bool visible) const;
    /// Hides the slider and stops following.
    void DisableAnimating();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    void OnItemAdded(const std::shared_ptr<ProgressMapItem>& item);
    void OnItemDistanceChanged(float distance) const;

    Ref<StageSO> currentStage;
};

}  // namespace rm
