#pragma once

#include "engine/device/ads.h"
#include "engine/scene/component.h"

namespace rm {

class DesktopAds;
class Text;

/// The full-screen card that stands in for an ad on the desktop. It lies above every screen and takes every tap, says
/// what it is and counts down; a rewarded ad's card has a skip button, which earns nothing. `DesktopAds` puts one up
/// for each ad it shows, and takes it down when the ad ends.
class AdCard final : public Component {
public:
    /// Above any screen the game sorts.
    static constexpr int sortingOrder = 30000;

    /// A card that survives scene changes, for as long as the ad lasts.
    static AdCard& Open(DesktopAds& ads, AdKind kind);

    Ref<Text> countdown;
    Ref<SceneObject> skipButton;

private:
    void OnUpdate() override;

    Ref<DesktopAds> ads;
};

}  // namespace rm
