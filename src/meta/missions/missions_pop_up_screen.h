#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/title_records.h"
#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "ui/header/header_currency.h"
#include "ui/main_menu/missions_pop_up_info_params.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class Canvas;
class ClaimableContainerGroup;
class DailyLoginUI;
class Image;
class MissionAchievementItemUI;
class MissionItemUI;
class RectLayout;
class ScrollView;
class Sprite;
class Template;
class Text;
struct Reward;

/// The missions pop-up of the main menu, in four tabs: the seven-day login, the daily and the weekly missions, and
/// the achievements. It shows what `MissionManager` holds, claims missions and the milestone chests of the points
/// they pay, and counts down to the next daily or weekly reset. A tab is built the first time it is shown in an
/// opening and stays as it was when the player switches back. A reset while it is open leaves the rows as they
/// were; a chest is claimed only when the points of the day, or the week, still reach it.
class MissionsPopUpScreen final : public PopUpScreen {
public:
    using TabType = MissionsPopUpInfoParams::TabType;
    using InfoParams = MissionsPopUpInfoParams;

    /// The points that fill the bar, where the last milestone of every period lies.
    static constexpr float pointsOfFullBar = 100;
    static constexpr int badgesPerClaim = 5;
    static constexpr int secondsBelowMinutes = 10;

    /// The pieces of the daily or the weekly tab.
    struct PeriodTab {
        Ref<Canvas> canvas;
        const Sprite* pointsBadgeSprite = nullptr;
        Ref<ClaimableContainerGroup> milestones;
        Ref<ScrollView> scrollView;
        Ref<Image> pointsFillBar;
        Ref<Text> pointsText;
        /// Where the flying badges land.
        Ref<RectLayout> pointsBarRect;
        Ref<Image> tabButtonImage;
        Ref<ObjectPoolHeaderCurrencyChannel> badgePoolChannel;
    };

    Ref<Text> titleText;
    Ref<SceneObject> resetTimerLabel;
    Ref<Text> resetTimerText;
    const Sprite* selectedTabSprite = nullptr;
    const Sprite* unselectedTabSprite = nullptr;
    Curve badgeAnimationFadeOutCurve;
    PeriodTab daily;
    PeriodTab weekly;
    Ref<Canvas> dailyLoginCanvas;
    Ref<Image> dailyLoginTabButtonImage;
    Ref<DailyLoginUI> dailyLoginUI;
    Ref<Canvas> achievementsCanvas;
    Ref<ScrollView> achievementsScrollView;
    Ref<Image> achievementsTabButtonImage;
    const Template* missionTemplate = nullptr;
    const Template* missionAchievementTemplate = nullptr;
    const Template* itemGrantedSummaryPopUpScreen = nullptr;
    /// The picture of each kind of mission on its row; a kind without one keeps the row's own.
    std::map<ServerResponseModel::MissionAction, const Sprite*> missionIcons;
    /// Tells what a chest not yet reached holds, at its world position. The scene plugs in its tooltips.
    std::function<void(Vec3, const Reward&)> showRewardTooltip;

    TabType TabDisplaying() const { return tabDisplaying; }

    void OnShow(const std::any& parameter) override;
    void OnWillDestroy(Completion completion) override;

    void ChangeTab(TabType type);
    /// For the tab buttons, by the tab's value.
    void ChangeTab(int type) { ChangeTab(static_cast<TabType>(type)); }
    void ClaimAllDaily();
    void ClaimAllWeekly();

private:
    /// One period as the screen sees it: its tab, its progress, its configuration and its own calls.
    struct Period;
    Period Daily();
    Period Weekly();

    bool IsLoaded(TabType type) const;
    void MarkLoaded(TabType type);
    void ShowTab(TabType type);
    void ShowResetTimer(bool shown);
    void RefreshResetTimer();
    void OnDailyCountdown(bool noTimeRemaining);
    void OnWeeklyCountdown(bool noTimeRemaining);

    void SetupPeriod(const Period& period);
    void SetupMilestones(const Period& period);
    void SetupMissions(const Period& period);
    void ShowPoints(const Period& period);
    void ClaimMission(const Period& period, const std::string& id, Ref<MissionItemUI> row);
    void PlayClaimAnimation(const Period& period, Vec2 from);
    void OnBadgeArrived(bool isDaily, HeaderCurrency& badge);
    void ClaimAll(const Period& period);
    void SetupAchievements();

    TabType tabDisplaying = TabType::NONE;
    std::uint32_t tabsLoaded = 0;
    std::optional<InfoParams> infoParams;
    std::string dailyLoginTitle;
    std::string dailyTitle;
    std::string weeklyTitle;
    std::string achievementsTitle;
    std::map<std::string, Ref<MissionAchievementItemUI>> achievementUIMap;
    Ref<HeaderCurrency> firstDailyBadgeToHeader;
    Ref<HeaderCurrency> firstWeeklyBadgeToHeader;
};

}  // namespace rm
