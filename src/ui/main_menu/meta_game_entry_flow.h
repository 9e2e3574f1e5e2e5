#pragma once

#include "engine/scene/component.h"

namespace rm {

class PopUpChannelSO;
class Template;

/// What the main menu does as the player arrives and as the days turn: the
/// missions' daily and weekly reset, and the seven-day login. When a login
/// reward can be claimed it lights the login's red dot and, on the world tab,
/// queues the missions pop-up opened on its login tab among the menu's entry
/// screens. After a day rolls over it tries again at every route change until
/// the pop-up has opened. A player already in the missions pop-up gets no
/// second one over it: its login tab and red dot are in front of him.
class MetaGameEntryFlow final : public Component {
public:
    static constexpr int queueOrder = 150;
    static inline const std::string queueId = "daily_login_popup";
    static inline const std::string worldRoute = "root_world";

    Ref<PopUpChannelSO> popUpChannelSO;
    const Template* missionsPopUpScreen = nullptr;

    bool HandlesDailyLoginOnRouteChanged() const { return handleDailyLoginOnRouteChanged; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void OnDailyCountdown(bool noTimeRemaining);
    void OnRouteChanged();
    void OnMissionsUnlocked();

    static void HandleMissions();
    void HandleDailyLogin();
    Routine DailyLoginRoutine();
    bool MissionsPopUpShowing() const;

    bool handleDailyLoginOnRouteChanged = false;
    // Set while the queue holds the login routine it accepted and has not run
    // yet, so that one pop-up is asked for however many checks pass meanwhile.
    bool dailyLoginQueued = false;
};

}  // namespace rm
