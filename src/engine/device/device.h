#pragma once

#include <memory>
#include <utility>

#include "engine/core/immortal.h"

namespace rm {

/// The device's services as the game reaches them: `Device::Get<Ads>().Show(...)`. Each service is an interface that
/// names itself as `Service` and makes its desktop form with `MakeDesktop`; that form serves from first use, until a
/// test installs a scripted form in its place.
class Device {
public:
    template <class Service>
    static Service& Get() {
        auto& form = Slot<Service>();
        if (!form) form = Service::MakeDesktop();
        return *form;
    }

    /// Replaces the service's current form, which ends with all its pending answers, silently.
    template <class Form, class... Args>
    static Form& Install(Args&&... args) {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        Form& installed = *form;
        Slot<typename Form::Service>() = std::move(form);
        return installed;
    }

    /// Goes back to the desktop form, made afresh at the next use.
    template <class Service>
    static void Restore() {
        Slot<Service>().reset();
    }

private:
    template <class Service>
    static std::unique_ptr<Service>& Slot() {
        return Immortal<std::unique_ptr<Service>>();
    }
};

}  // namespace rm
