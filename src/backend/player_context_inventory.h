#pragma once

#include <string>
#include <vector>

#include "foundation/saves/persistence_format.h"
#include "foundation/saves/saveable.h"
#include "items/item_instance.h"

namespace rm {

class IPlayerContextAccessorInventory {
public:
    virtual ~IPlayerContextAccessorInventory() = default;
    virtual std::vector<ItemInstance>& UserInventory() = 0;
};

/// The player's owned items as the back end keeps them, in the file "pctx_inv", in the order they were added.
class PlayerContextInventory final : public IPlayerContextAccessorInventory, public ISaveable {
public:
    static inline const std::string SAVE_NAME = "pctx_inv";

    std::vector<ItemInstance>& UserInventory() override { return userInventory; }
    const std::vector<ItemInstance>& UserInventory() const { return userInventory; }
    /// Copies without bundle contents or custom data, so that no caller holds the back end's own instances.
    std::vector<ItemInstance> GetInventoryDeepCopy() const;

    bool IsDirty() const override { return isDirty; }
    const std::string& FileName() const override { return SAVE_NAME; }
    void SetDirty(bool dirty) override { isDirty = dirty; }
    void WriteTemporary() const override;

    template <class F>
    void Fields(F&& field) {
        field("userInventory", userInventory);
    }

private:
    std::vector<ItemInstance> userInventory;
    bool isDirty = false;
};

template <>
struct JsonText<PlayerContextInventory> {
    static std::string Write(const PlayerContextInventory& record);
    static PlayerContextInventory Read(std::string_view json);
};

}  // namespace rm
