#pragma once

#include <deque>

#include "backend/records/progress_records.h"
#include "backend/records/title_records.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace rm {

class AudioCueSO;
class Canvas;
class MissionAlertToastUI;
class RectLayout;
class Template;

/// Tells the player of each daily or weekly mission they complete, one toast at a time in the order they came: the
/// panel drops in with the toast, waits and slides away, on real time, and the next one follows. Completed
/// achievements are heard but shown nothing. The canvas is off while no toast shows.
class AlertToastController final : public Component {
public:
    static constexpr float soundDelay = 0.25f;
    static constexpr float dropSeconds = 1;
    static constexpr float holdSeconds = 1.5f;
    static constexpr float leaveSeconds = 0.5f;
    /// Above the screen's top edge, where the panel waits.
    static constexpr float hiddenPositionY = 90;

    Ref<Canvas> ownCanvas;
    /// Where new toasts are made and wait their turn, out of sight.
    Ref<SceneObject> content;
    Ref<RectLayout> displayPanel;
    float finalPositionY = -150;
    Ref<AudioCueSO> alertAudio;
    const Template* missionAlertToastTemplate = nullptr;

    /// A mission reached its target.
    void OnMissionCompleted(const ServerResponseModel::Mission& mission,
                            const ServerResponseModel::MissionProgress& progress);
    bool IsShowing() const { return static_cast<bool>(alertItemShowing); }
    int WaitingCount() const { return static_cast<int>(alertQueue.size()); }

private:
    void OnCreated() override;
    void Show(Ref<MissionAlertToastUI> toast);
    void OnShown();

    std::deque<Ref<MissionAlertToastUI>> alertQueue;
    Ref<MissionAlertToastUI> alertItemShowing;
    Sequence sequence;
};

}  // namespace rm
