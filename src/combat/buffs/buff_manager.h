#pragma once

#include <memory>
#include <vector>

#include "combat/buffs/buff_instance.h"
#include "engine/scene/component.h"

namespace rm {

class BuffTargetComponent;

/// Keeps the buffs running on the buff target of its object: each one is applied when added, updated every frame,
/// and removed when its time runs out (a permanent one only when taken off). Without a target on its object it logs
/// an error when created and then does nothing.
class BuffManager final : public Component {
public:
    /// None without a target.
    template <class T>
    std::shared_ptr<BuffInstance<T>> AddBuff(const BuffData& data) {
        if (!target) return nullptr;
        auto buff = std::make_shared<BuffInstance<T>>(data);
        buff->Apply(*target);
        activeBuffs.push_back(buff);
        return buff;
    }

    void RemoveBuff(const std::shared_ptr<IBuffInstance>& buff);

    const std::vector<std::shared_ptr<IBuffInstance>>& ActiveBuffs() const { return activeBuffs; }

private:
    void OnCreated() override;
    void OnUpdate() override;

    std::vector<std::shared_ptr<IBuffInstance>> activeBuffs;
    Ref<BuffTargetComponent> target;
};

}  // namespace rm
