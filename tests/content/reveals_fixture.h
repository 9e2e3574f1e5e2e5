#pragma once

#include <any>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/title_config.h"
#include "engine/scene/template.h"
#include "items/item_instance.h"
#include "profile/feature_unlock_database.h"
#include "support/data_folder_test.h"
#include "ui/actions/action_channel_so.h"
#include "ui/actions/action_screen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/popups/pop_up_controller.h"
#include "ui/reward_items.h"
#include "ui/toasts/toast_channel_so.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define RAVELMOOR_REVEALS_LEAK_CHECKS
#endif
#endif

namespace rm {

/// Shows the action screens that its channel asks for, one on another, and closes the top one on request.
class ActionLayer final : public Component {
public:
    Ref<ActionChannelSO> channel;
    Ref<SceneObject> contentRoot;
    std::vector<Ref<ActionScreen>> stack;

    int Count() const;
    ActionScreen* Top() const;

private:
    void OnCreated() override;
    void Push(const Template* screen, const std::any& parameter);
    void Pop();
};

/// The menu's layers with a player behind them: a back end and profile on a data folder of the test's own, the
/// reward items, the English texts, and a canvas with the input lock, the header, the action screens and the
/// pop-ups. Pictures are taken at the game's two aspects.
class RevealsTest : public DataFolderTest {
protected:
    RevealsTest();
    ~RevealsTest() override;

    /// The back end's balance of a currency.
    static int BackendBalance(const std::string& code);
    static int ClientBalance(const std::string& code);
    static int Energy();
    /// Grants on the back end, as a chest opening would, and answers the instances granted.
    static std::vector<ItemInstance> Grant(const RewardSystem::GrantResult& grant);

    /// Taps the centre of the named object through real hit-testing, then runs a frame.
    void Tap(const std::string& name);
    bool Showing(const std::string& name) const;
    SceneObject& Find(const std::string& name) const;
    /// Saves the frame as it is now under build/<preset>/screens/, named with the window's size.
    void Screenshot(const std::string& name);

#ifdef RAVELMOOR_REVEALS_LEAK_CHECKS
    // The display drivers keep what they allocate for the window until the end, and beyond.
    const __lsan::ScopedDisabler deviceLeaks;
#endif
    RewardItems items;
    TitleConfig config{"test_title"};
    FeatureUnlockDatabase features{"features"};
    ActionChannelSO actions{"actions"};
    PopUpChannelSO popUps{"pop-ups"};
    ToastChannelSO toasts{"toasts"};
    std::vector<std::string> toastsShown;
    std::deque<Template> templates;
    Ref<SceneObject> ui;
    ActionLayer* actionLayer = nullptr;
    PopUpController* popUpController = nullptr;
};

}  // namespace rm
