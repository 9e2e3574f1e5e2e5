#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "ui/leaderboard/leaderboard_entry.h"

namespace rm {

class Image;
class ItemDatabase;
class PopUpChannelSO;
class Text;

/// The top-to-bottom colours of a medal's text.
struct MedalGradient {
    Color top;
    Color bottom;
};

/// One row of the leaderboard: rank, name and score on a stripe that alternates by place. The first three places
/// wear gold, silver and bronze; the player's own row is framed, white, and named "You".
class LeaderboardRankSlot final : public Component {
public:
    static constexpr Color evenSlotColor = Color::Bytes(0, 98, 191, 255);
    static constexpr Color oddSlotColor = Color::Bytes(0, 83, 163, 255);
    static constexpr Color clientPlayerSlotColor = Color::Bytes(255, 255, 255, 255);
    static inline const std::string youKey = "sys_you";

    Ref<Image> slotImage;
    Ref<Text> rankText;
    Ref<Text> nameText;
    Ref<Text> scoreText;
    Ref<Text> trophyText;
    Ref<Image> avatarImage;
    Ref<SceneObject> clientPlayerFrame;
    MedalGradient goldPreset;
    MedalGradient silverPreset;
    MedalGradient bronzePreset;
    Ref<PopUpChannelSO> popUpChannelSO;
    LeaderboardEntry entry;
    Ref<const ItemDatabase> itemDatabase;
    bool isClientPlayer = false;

    void Initialize(const LeaderboardEntry& shown, bool clientPlayer, Ref<const ItemDatabase> items);
    /// Gold for 1, silver for 2, bronze for 3, none for any other rank.
    std::optional<MedalGradient> GetMedalColorGradient(int rank) const;
    /// The entry's statistic of that name; 0 when it has none.
    int GetStatisticValue(const std::string& name) const;
    void SetDisplayName(const std::string& name);
    void DisplayTrophy() {}
    void OpenProfile() {}
    /// Nothing downloads pictures here: the avatar shows without one.
    void DisplayAvatar(const std::string& url);
};

}  // namespace rm
