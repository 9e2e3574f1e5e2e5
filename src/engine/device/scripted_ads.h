#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/device/ads.h"

namespace rm {

/// Ads for tests. Each answer comes in the next frame, as `script` says at the time of the request, and every request
/// is recorded. A shown ad ends in the frame it is displayed.
class ScriptedAds final : public Ads {
public:
    enum class Ending {
        Watched,       ///< Displayed, rewarded if it is a rewarded ad, closed.
        Skipped,       ///< Displayed and closed, with no reward.
        DisplayFails,  ///< Not displayed at all.
    };
    struct Script {
        bool initializes = true;
        bool loads = true;
        Ending ending = Ending::Watched;
    };

    Script script;
    /// How the next shows end, one each, before `script.ending` applies again.
    std::deque<Ending> nextEndings;
    int initializations = 0;
    std::vector<AdKind> loadsAsked;
    /// The placements shown, in order, whether or not they were displayed.
    std::vector<std::string> placementsShown;

    void Initialize(std::string_view appKey) override;
    void Load(AdKind kind) override;
    bool IsReady(AdKind kind) const override { return ready[static_cast<int>(kind)]; }
    void Show(AdKind kind, std::string_view placement) override;
    bool IsShowing() const override { return showing; }

private:
    void Answer(std::function<void()> answer);
    void Play(AdKind kind, const std::string& placement, Ending ending);

    bool ready[2] = {};
    bool showing = false;
};

}  // namespace rm
