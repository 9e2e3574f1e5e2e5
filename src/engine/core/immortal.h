#pragma once

namespace rm {

/// The process's one `T`, made on first use and never destroyed, so that it may be used while other statics are
/// being built or torn down.
template <class T>
T& Immortal() {
    static T& instance = *new T();
    return instance;
}

}  // namespace rm
