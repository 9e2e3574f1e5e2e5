#pragma once

#include <string>

#include "engine/scene/component.h"

namespace rm {

class PopUpChannelSO;
class PopUpScreen;
class Template;

/// The backpack hint: at every opening of the backpack, until the player has closed the hint once on this device,
/// input goes off as the backpack opens and the hint pop-up shows once it is open. Closing the hint is kept in the
/// preferences; the pop-up gives input back itself.
class BackpackTutorialUI final : public Component {
public:
    static inline const std::string PREFS_KEY = "backpack_tutorial";
    static constexpr int seen = 1;

    Ref<PopUpChannelSO> popUpChannelSO;
    /// Its root carries a `BackpackTutorialPopUpScreen`.
    const Template* backpackTutorialPopUpScreen = nullptr;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void OnBackpackWillOpen();
    void OnBackpackOpen();
    void OnPopUpDestroyed(Ref<PopUpScreen> popUp);
    void StopListening();
};

}  // namespace rm
