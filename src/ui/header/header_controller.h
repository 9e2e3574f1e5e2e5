#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

class Canvas;
class CanvasGroup;
class RectLayout;

/// The strip at the top of the menu with the player's currencies, shown on behalf of the screens that are open: its
/// owners. Each screen registers as it is shown and leaves as it closes; the last one registered governs the header:
/// whether it shows, how it comes in, its sorting order and whether its buttons answer. A gain may show the header
/// for a few seconds over an owner that hides it, so that the player sees it land; meanwhile it takes no taps, which
/// go on to the owner beneath, as they would were it not there.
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
        /// Part of the contract, but the header goes straight back to the next owner when one leaves.
        virtual HideType HeaderHideType() const = 0;
        /// Once the header is in place for this owner.
        virtual void OnFinishedShowingHeader() = 0;
    };

    /// How far above its place the strip waits while it is slid away.
    static constexpr float offscreenOffset = 176;
    static constexpr float slideSeconds = 0.5f;
    /// What `Show` adds to the owner's order, so that the header sorts above the owner's own canvas.
    static constexpr int ownerOrderOffset = 10;

    static inline Ref<HeaderController> instance;

    Ref<Canvas> canvas;
    /// The part that slides: (0, 0) is in place.
    Ref<RectLayout> internalContainerRect;
    Ref<RectLayout> scIconRect;
    Ref<RectLayout> hcIconRect;
    Ref<RectLayout> eneIconRect;
    /// The next currency gain is not animated by the currency counters: its caller shows it itself.
    bool PreventNextCurrencyAddAnimation = false;
    /// World positions of the three icons, where the flying icons land.
    Vec2 scPosition{};
    Vec2 hcPosition{};
    Vec2 enePosition{};

    /// Registers the owner once, on top, and lets it govern the header.
    void Show(IShowHeader& owner);
    /// Hands the header to the owner below, or back to how it was authored.
    void Pop(IShowHeader& owner);
    /// Shows the header for `hideAfterSeconds` of scaled time over a top owner that hides it. A call while one runs
    /// only restarts its time.
    void OverrideHeaderVisibility(float hideAfterSeconds, ShowType showType, HideType hideType);
    void KeepCanvasAlive(bool value);

    bool PreventButtonsInteraction() const { return preventButtonsInteraction; }
    bool IsOverridingVisibility() const { return overrideVisibility; }
    /// The owners, oldest first.
    const std::vector<Ref<IShowHeader>>& Owners() const { return showingHeaderList; }

private:
    using Callback = std::function<void()>;

    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

    void InternalShow(ShowType type, Callback onShown);
    void InternalHide(HideType type, Callback onHidden);
    void RestoreAfterOverride();
    IShowHeader* TopOwner() const;
    static Vec2 WorldPoint(const Ref<RectLayout>& rect);

    bool showOnAwake = false;
    bool keepCanvasAlive = false;
    int defaultOrderingLayer = 0;
    std::vector<Ref<IShowHeader>> showingHeaderList;
    bool overrideVisibility = false;
    ShowType overrideVisibilityShowType = ShowType::DEFAULT;
    HideType overrideVisibilityHideType = HideType::DEFAULT;
    float returnToDefaultHeaderVisibilityAfterSeconds = 0;
    int lastVisibleHeaderIndex = 0;
    bool preventButtonsInteraction = false;
    /// On the canvas's object: lets taps through the header while a gain shows it.
    Ref<CanvasGroup> tapsGroup;
};

}  // namespace rm
