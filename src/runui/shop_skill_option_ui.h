#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "run/events/stage_system_config_shop.h"

namespace rm {

class CustomButton;
class Image;
class Sprite;
class Text;

/// One offer in the merchant's pop-up: the skill's picture and text on a card of its rarity's colour, and the price
/// on a button of its rarity that refuses when the player cannot pay; an ad button beside it where the slot and the
/// run allow one. Once bought it plays its sold look and takes no more taps.
class ShopSkillOptionUI final : public Component {
public:
    static constexpr float checkmarkSeconds = 0.3f;
    static constexpr float checkmarkOvershoot = 10;
    static constexpr float buttonSoldY = 85;
    static constexpr float buttonSoldSeconds = 0.5f;
    static constexpr float buttonSoldOvershoot = 4;
    static constexpr float fadeSeconds = 0.7f;
    static constexpr float bigShineSeconds = 0.2f;
    static constexpr std::string_view affordableColor = "white";
    static constexpr std::string_view unaffordableColor = "#fa3334";

    Ref<Image> backgroundImage;
    Ref<Image> iconImage;
    Ref<Text> descriptionText;
    Ref<Text> priceText;
    Ref<CustomButton> purchaseButton;
    Ref<CustomButton> adPurchaseButton;
    Ref<SceneObject> shineGroup;
    Ref<SceneObject> soldOverlay;
    Ref<SceneObject> checkmark;
    Ref<Image> bigShine;

    /// Shows `option` as one the player can or cannot buy now.
    void Initialize(const SlotInfoOption& option, bool canPurchase, Color rarityColor, const Sprite* raritySprite);
    /// The sold look; the button no longer answers.
    Sequence DOPurchaseAnimation();

    Ref<ShopSkill> Skill() const { return skill; }

private:
    Ref<ShopSkill> skill;
};

}  // namespace rm
