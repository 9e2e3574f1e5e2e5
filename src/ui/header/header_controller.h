#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace rm {

/// The strip at the top of the menu with the player's currencies, shown on behalf of the screens that are open: its
/// owners. Each screen registers as it is shown and leaves as it closes; the last one registered governs the header.
class HeaderController final : public Component {
public:
    enum class ShowType : std::int32_t { DEFAULT = 0, OFFSCREEN_SLIDE_DOWN = 1 };
    enum class HideType : std::int32_t { DEFAULT = 0, OFFSCREEN_SLIDE_UP = 1 };

    /// A screen that the header shows itself for.
    class IShowHeader {
    public:
        virtual ~IShowHeader() = default;
        virtual bool ShowHeader() const = 0;
        /// The header's buttons ignore taps while this owner governs it.
        virtual bool PreventButtonsInteraction() const = 0;
        /// The owner's base order for the header: its own canvas's order plus 1.
        virtual int SortingOrder() const = 0;
        virtual ShowType HeaderShowType() const = 0;
        virtual HideType HeaderHideType() const = 0;
        virtual void OnFinishedShowingHeader() = 0;
    };

    static inline Ref<HeaderController> instance;

    /// Registers the owner once, on top.
    void Show(IShowHeader& owner);
    void Pop(IShowHeader& owner);
    /// The owners, oldest first.
    const std::vector<Ref<IShowHeader>>& Owners() const { return showingHeaderList; }

private:
    void OnCreated() override { instance = this; }

    std::vector<Ref<IShowHeader>> showingHeaderList;
};

}  // namespace rm
