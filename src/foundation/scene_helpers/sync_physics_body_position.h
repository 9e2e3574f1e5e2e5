#pragma once

#include "engine/scene/component.h"

namespace rm {

class Body;

/// Every frame, sends a physics body to where this object stands, so that a body elsewhere in the tree follows a
/// part that animation moves.
class SyncPhysicsBodyPosition final : public Component {
public:
    Ref<Body> rb;

private:
    void OnUpdate() override;
};

}  // namespace rm
