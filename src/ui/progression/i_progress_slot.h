#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace rm {

class RectLayout;
class SceneObject;

/// A step of the trophy road as the progression screen lays it out and hands it its reward.
class IProgressSlot {
public:
    virtual ~IProgressSlot() = default;

    virtual SceneObject& GameObject() const = 0;
    virtual RectLayout& RectTransform() const = 0;
    virtual void SetAnchoredPosition(Vec2 position) = 0;
    virtual void SetRequiredTrophyText(const std::string& text) = 0;
    virtual void AddOnClickListener(std::function<void()> action) = 0;
    virtual void RemoveOnClickListener() = 0;
    virtual void Collect() = 0;
};

}  // namespace rm
