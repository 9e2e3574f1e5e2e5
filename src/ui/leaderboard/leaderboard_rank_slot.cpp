/*
 * Fills one leaderboard row from an entry. Initialize keeps a copy of the entry, then sets stripe,
 * rank, score and name from it; the player's own row takes a localized name and skips the search
 * through linked accounts. A row can be initialized again, so each call sets both the medal and
 * the plain look explicitly.
 */
#include "ui/leaderboard/leaderboard_rank_slot.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"

namespace rm {
namespace {

constexpr int goldRank = 1;
constexpr int silverRank = 2;
constexpr int bronzeRank = 3;
constexpr int digitsPerGroup = 3;

/// "1,234,567": scores are read at a glance.
std::string Grouped(int value) {
    // Widened before the sign is flipped, because the lowest int has no positive counterpart in an
    // int.
    const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one at i =
        // 1, with six left, and at i = 4, with three left. The i > 0 test keeps 123 from starting
        // with a comma.
        if (i > 0 && (digits.size() - i) % digitsPerGroup == 0) text += ',';
        text += digits[i];
    }
    return value < 0 ? "-" + text : text;
}

void Wear(Text& text, const std::optional<MedalGradient>& medal) {
    // Written without a medal too, so that a row reused for a lower place loses its gradient.
    text.style.gradient = medal.has_value();
    if (medal) {
        text.style.gradientTop = medal->top;
        text.style.gradientBottom = medal->bottom;
    }
}

}  // namespace

void LeaderboardRankSlot::Initialize(const LeaderboardEntry& shown, bool clientPlayer, Ref<const ItemDatabase> items) {
    entry = shown;
    isClientPlayer = clientPlayer;
    itemDatabase = items;
    clientPlayerFrame->SetActive(isClientPlayer);
    if (isClientPlayer) {
        slotImage->color = clientPlayerSlotColor;
    } else {
        // An odd place is an even rank.
        slotImage->color = entry.Position % 2 != 0 ? evenSlotColor : oddSlotColor;
    }
    // Positions count from 0 but medals and the shown rank from 1: position 0 becomes rank 1 and
    // wears gold.
    const int rank = entry.Position + 1;
    rankText->SetText(std::to_string(rank));
    Wear(*rankText, GetMedalColorGradient(rank));
    scoreText->SetText(Grouped(entry.StatValue));
    Wear(*scoreText, GetMedalColorGradient(rank));
    if (isClientPlayer) {
        SetDisplayName(Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, youKey));
        return;
    }
    const auto& accounts = entry.Profile.LinkedAccounts;
    // The first account of either kind wins, in the order the profile lists them. With none, the
    // name is left empty.
    const auto named = std::ranges::find_if(accounts, [](const LeaderboardEntry::LinkedAccount& account) {
        return account.Platform == LoginIdentityProvider::Custom ||
               account.Platform == LoginIdentityProvider::StoreGames;
    });
    SetDisplayName(named != accounts.end() ? named->Username : std::string());
}

std::optional<MedalGradient> LeaderboardRankSlot::GetMedalColorGradient(int rank) const {
    switch (rank) {
        case goldRank: return goldPreset;
        case silverRank: return silverPreset;
        case bronzeRank: return bronzePreset;
        default: return std::nullopt;
    }
}

int LeaderboardRankSlot::GetStatisticValue(const std::string& name) const {
    const auto& statistics = entry.Profile.Statistics;
    const auto found = std::ranges::find(statistics, name, &LeaderboardEntry::Statistic::Name);
    return found != statistics.end() ? found->Value : 0;
}

void LeaderboardRankSlot::SetDisplayName(const std::string& name) {
    nameText->SetText(name);
}

void LeaderboardRankSlot::DisplayAvatar(const std::string& /*url*/) {
    avatarImage->sprite = nullptr;
    avatarImage->Object().SetActive(true);
}

}  // namespace rm
