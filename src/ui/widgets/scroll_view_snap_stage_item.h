#pragma once

#include "engine/core/event.h"
#include "engine/tween/sequence.h"
#include "foundation/scroll/scroll_view_snap_item.h"

namespace rm {

class AlertBubbleComponent;
class Image;
class StageSO;

/// A stage in a carousel of stages: choosing it tells whoever listens which stage is now in the middle, and hides
/// its red dot while it is chosen, since the player is looking at it.
class ScrollViewSnapStageItem final : public ScrollViewSnapItem {
public:
    static constexpr float popScale = 1.2f;
    static constexpr float popRise = 50;
    static constexpr float popSeconds = 0.05f;
    static constexpr float holdSeconds = 0.5f;
    static constexpr float settleSeconds = 0.5f;

    Ref<StageSO> stageSO;
    Ref<Image> stageIconImage;
    Ref<AlertBubbleComponent> alertBubbleComponent;

    static inline Event<Ref<StageSO>> OnSelectStageItem;

    void OnSelect() override;
    void OnDeselect() override;
    void ChangeIconColor() const;
    /// The icon jumps up, brightening, holds a moment and settles back.
    void Animate();

private:
    Sequence animation;
};

}  // namespace rm
