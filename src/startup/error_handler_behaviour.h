#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class PopUpChannelSO;
class Template;

/// Tells the player that something failed, with a code that support can look up, and offers the way back: save
/// and start again from the start-up scene. It keeps itself alive across scene changes; the last one created is
/// `instance`. The pop-up needs a scene's pop-up controller listening on `popUpChannelSO`; without one nothing shows.
class ErrorHandlerBehaviour final : public Component {
public:
    static inline Ref<ErrorHandlerBehaviour> instance;

    Ref<PopUpChannelSO> popUpChannelSO;
    /// An info pop-up's template.
    const Template* infoPopUpScreen = nullptr;

    /// The generic error, its code in decimal in the message. `onClose` runs when the player closes it.
    void HandleGenericError(int errorCode, std::function<void()> onClose = nullptr);
    /// Texts already localized. `noButtons` hides the close button.
    void ShowError(std::string errorTitle, std::string errorMessage, bool noButtons = false,
                   std::function<void()> onClose = nullptr);
    /// Saves everything now, then restarts softly on this component.
    void SaveAndSendToSplash();

private:
    void OnCreated() override;
};

}  // namespace rm
