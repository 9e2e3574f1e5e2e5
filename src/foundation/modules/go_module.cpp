/*
 * Switches a module's carrying object on or off and installs click actions on its buttons. The
 * listener setters share one helper, which clears the event before adding the new action, so
 * filling a template twice does not stack actions.
 */
#include "foundation/modules/go_module.h"

#include "engine/canvas/button.h"
#include "foundation/widgets/custom_button.h"

namespace rm {
namespace {

template <class... Args>
void ReplaceCodeListeners(Event<Args...>& event, Owner owner, std::function<void()> action) {
    // No owner is passed here, so what other owners added in code goes too.
    event.RemoveAll();
    event.Add(owner, std::move(action));
}

}  // namespace

GOModule& GOModule::Enable() {
    if (!Object().IsActiveSelf()) Object().SetActive(true);
    return *this;
}

GOModule& GOModule::Disable() {
    if (Object().IsActiveSelf()) Object().SetActive(false);
    return *this;
}

GOModuleButton& GOModuleButton::SetOnClickListener(Owner owner, std::function<void()> action) {
    ReplaceCodeListeners(button->onClick, owner, std::move(action));
    return *this;
}

GOModuleCustomButton& GOModuleCustomButton::SetOnClickAcceptListener(Owner owner, std::function<void()> action) {
    ReplaceCodeListeners(customButton->onClickAccept, owner, std::move(action));
    return *this;
}

GOModuleCustomButton& GOModuleCustomButton::SetOnClickDenyListener(Owner owner, std::function<void()> action) {
    ReplaceCodeListeners(customButton->onClickDeny, owner, std::move(action));
    return *this;
}

}  // namespace rm
