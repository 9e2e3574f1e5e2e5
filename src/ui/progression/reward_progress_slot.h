#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "ui/progression/i_progress_slot.h"

namespace rm {

class CustomButton;
class Image;
class Sprite;
class Template;
class Text;

/// One step of the trophy road: the trophies it needs, its reward in a framed slot between two arrows, and a veil
/// once collected.
class RewardProgressSlot final : public Component, public IProgressSlot {
public:
    static constexpr Color trophyAmountTextColor = Color::Bytes(0, 84, 177, 255);

    Ref<Text> trophyAmountText;
    Ref<RectLayout> rect;
    Ref<Image> arrowLeftImage;
    Ref<Image> arrowRightImage;
    Ref<Image> slotFrameImage;
    Ref<Image> slotItemImage;
    Ref<SceneObject> collectedOverlay;
    Ref<Text> descriptionText;
    Ref<CustomButton> button;
    /// Holds the step's effect, one at most.
    Ref<SceneObject> fxContent;

    /// World x and y of the reward's picture, where a claimed reward flies from.
    Vec2 SlotFrameItemImagePosition() const;
    /// `arrowColor` is 0xRRGGBBAA.
    void SetSlotFrame(const Sprite* slotFrameSprite, std::uint32_t arrowColor);
    void SetItem(const Sprite* iconSprite);
    void SetItem(const Sprite* iconSprite, const std::string& description, Color color);
    void SetTemplateFX(const Template* effect);
    void DestroyTemplateFX();

    SceneObject& GameObject() const override { return Object(); }
    RectLayout& RectTransform() const override { return *rect; }
    void SetAnchoredPosition(Vec2 position) override;
    void SetRequiredTrophyText(const std::string& text) override;
    void AddOnClickListener(std::function<void()> action) override;
    void RemoveOnClickListener() override;
    void Collect() override;
};

}  // namespace rm
