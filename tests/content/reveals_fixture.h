#pragma once

#include <any>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "items/item_instance.h"
#include "items/reward_system.h"
#include "support/offscreen_display.h"
#include "support/player_test.h"
#include "ui/actions/action_channel_so.h"
#include "ui/actions/action_controller.h"
#include "ui/actions/action_screen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/popups/pop_up_controller.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {

/// The menu's layers with a player behind them: a back end and profile on a data folder of the test's own, the
/// game's items and English texts, and a canvas with the input lock, the header, the action screens and the pop-ups.
class RevealsTest : public PlayerTest {
protected:
    RevealsTest();
    ~RevealsTest() override;

    void BuildLayers(SceneBuilder& scene);
    static int ClientBalance(const std::string& code);
    static int Energy();
    /// Grants on the back end, as a chest opening would, and answers the instances granted.
    static std::vector<ItemInstance> Grant(const RewardSystem::GrantResult& grant);

    /// Taps the centre of the named object through real hit-testing, then runs a frame.
    void Tap(const std::string& name);
    bool Showing(const std::string& name) const;
    SceneObject& Find(const std::string& name) const;

    ActionChannelSO actions{"actions"};
    PopUpChannelSO popUps{"pop-ups"};
    ToastChannelSO toasts{"toasts"};
    std::vector<std::string> toastsShown;
    std::deque<Template> templates;
    /// Where `Find` looks: the pop-ups first, as they lie on top.
    std::vector<Ref<SceneObject>> roots;
    ActionController* actionController = nullptr;
    PopUpController* popUpController = nullptr;
};

/// The same, drawn in a window as tall as the test's parameter says, at half a phone's size: the offscreen display
/// has no room for a whole one.
class RevealsPictureTest : public RevealsTest, public testing::WithParamInterface<int> {
protected:
    RevealsPictureTest();

    /// Saves the frame under build/<preset>/screens/, named with the screen's height.
    void Picture(const std::string& name) const;

    OffscreenDisplay display;
};

}  // namespace rm
