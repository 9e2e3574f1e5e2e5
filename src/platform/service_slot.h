#pragma once

#include <memory>

namespace rm {

/// Where one device service is kept: its desktop form, made on first use, until a test or another device puts its
/// own in place.
template <class T>
class ServiceSlot {
public:
    T& Get() {
        if (!service) service = std::make_unique<T>();
        return *service;
    }
    /// None brings back the desktop form.
    void Use(std::unique_ptr<T> replacement) { service = std::move(replacement); }

private:
    std::unique_ptr<T> service;
};

}  // namespace rm
