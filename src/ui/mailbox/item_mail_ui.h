#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace rm {

class AlertBubble;
class AlertBubbleComponent;
class CustomButton;
class Image;
class Sprite;
class Text;

/// One mail in the mailbox's list: its kind's icon, its title, how long ago it came, a red dot while it waits to
/// be read, and a veil once it has been. The mailbox fills it and says what a tap on it does.
class ItemMailUI final : public Component {
public:
    Ref<Image> iconImageType;
    Ref<Text> titleText;
    Ref<Text> timeText;
    Ref<CustomButton> customButton;
    Ref<AlertBubbleComponent> alertBubbleComponent;
    Ref<SceneObject> readOverlay;

    void SetTitle(const std::string& title);
    void SetTime(const std::string& time);
    void SetIconTypeSprite(const Sprite* sprite);
    void SetAsRead();
    void InitializeAlertBubble(std::shared_ptr<AlertBubble> bubble);
    /// Replaces what a tap on the row did before.
    void AddListener(std::function<void()> action);
};

}  // namespace rm
