#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "ui/leaderboard/leaderboard_entry.h"
#include "ui/submenus/sub_menu_screen.h"

namespace rm {

class ItemDatabase;
class LeaderboardFixedRankSlotToggler;
class LeaderboardRankSlot;
class RewardSlot;
class ScrollView;
class SubMenuChannelSO;
class Template;
class Text;

/// The leaderboard: ranked rows with the player's own pinned while it is scrolled away, and the time left until the
/// weekly reset. Until a fetch answers it shows its loading cover. This game has no leaderboard service, so nothing
/// fetches entries or opens it; `GetLeaderboardResult` is where an answer would arrive.
class LeaderboardSubMenuScreen final : public SubMenuScreen {
public:
    Ref<SubMenuChannelSO> subMenuChannelSO;
    const Template* rowTemplate = nullptr;
    Ref<Text> timerText;
    Ref<ScrollView> scrollRect;
    Ref<SceneObject> loadingBackground;
    Ref<const ItemDatabase> itemDatabase;
    Ref<LeaderboardFixedRankSlotToggler> leaderboardFixedRankSlotToggler;
    std::vector<Ref<RewardSlot>> rewardSlots;
    /// The rows, hidden until an entry fills them.
    std::vector<Ref<LeaderboardRankSlot>> itemSlots;
    std::any infoParams;
    bool cached = false;
    PlayerProfileViewConstraints profileConstraints;

    static inline std::optional<LeaderboardEntry> playerEntry;
    static inline bool playerEntryFetched = false;
    static inline Event<const LeaderboardEntry&> OnFetchedLeaderboardEntry;

    void OnConstruct(const std::any& parameter) override;
    void OnShow(const std::any& parameter) override;
    void OnWillDestroy(Completion completion) override;

    /// Fills the rows in order from a fetch's answer, marking the player's own.
    void GetLeaderboardResult(const std::vector<LeaderboardEntry>& result);

private:
    void ShowTimeLeft();
    void OnWeeklyCountdown(bool noTimeRemaining);
};

}  // namespace rm
