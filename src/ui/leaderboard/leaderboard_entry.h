#pragma once

#include <string>
#include <vector>

namespace rm {

/// How an account signed in, as the leaderboard's service codes it. Only the two kinds that carry a name the player
/// chose are named here.
enum class LoginIdentityProvider { Unknown = 0, Custom = 2, StoreGames = 21 };

/// One ranked player as a leaderboard service would answer it: the place (0 is first), the score, who it is, and the
/// profile with the accounts and statistics asked for.
struct LeaderboardEntry {
    struct LinkedAccount {
        LoginIdentityProvider Platform = LoginIdentityProvider::Unknown;
        std::string Username;
    };
    struct Statistic {
        std::string Name;
        int Value = 0;
    };
    struct PlayerProfile {
        std::vector<LinkedAccount> LinkedAccounts;
        std::vector<Statistic> Statistics;
        std::string AvatarUrl;
    };

    int Position = 0;
    int StatValue = 0;
    std::string PlayerId;
    PlayerProfile Profile;
};

/// What a fetch asks the service to fill in each entry's profile.
struct PlayerProfileViewConstraints {
    bool ShowLinkedAccounts = false;
    bool ShowAvatarUrl = false;
    bool ShowStatistics = false;
};

}  // namespace rm
