#pragma once

#include <string>

#include "engine/core/event.h"

namespace rm {

/// One marker of the progress map: an id and how far along it is.
class ProgressMapItem {
public:
    ProgressMapItem(std::string id, float distance) : id(std::move(id)), distance(distance) {}

    Event<float> onDistanceChanged;

    const std::string& GetId() const { return id; }
    float GetDistance() const { return distance; }
    /// Raises `onDistanceChanged` whether or not the distance changed.
    void SetDistance(float value) {
        distance = value;
        onDistanceChanged.Raise(distance);
    }

private:
    std::string id;
    float distance;
};

}  // namespace rm
