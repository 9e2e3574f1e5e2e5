#pragma once

#include <string>
#include <vector>

#include "backend/saveable_record.h"
#include "foundation/saves/persistence_format.h"
#include "items/item_instance.h"
#include "items/record_fields.h"

namespace rm {

class IPlayerContextAccessorInventory {
public:
    virtual ~IPlayerContextAccessorInventory() = default;
    virtual std::vector<ItemInstance>& UserInventory() = 0;
};

/// The player's owned items as the back end keeps them, in the file "pctx_inv", in the order they were added.
class PlayerContextInventory final : public IPlayerContextAccessorInventory, public SaveableRecord {
public:
    static inline const std::string SAVE_NAME = "pctx_inv";

    PlayerContextInventory() : SaveableRecord(SAVE_NAME) {}

    std::vector<ItemInstance>& UserInventory() override { return userInventory; }
    const std::vector<ItemInstance>& UserInventory() const { return userInventory; }
    /// Copies without bundle contents or custom data, so that no caller holds the back end's own instances.
    std::vector<ItemInstance> GetInventoryDeepCopy() const;

    void WriteTemporary() const override;

    template <class F>
    void Fields(F&& field) {
        field("userInventory", userInventory);
    }

private:
    std::vector<ItemInstance> userInventory;
};

template <>
struct JsonText<PlayerContextInventory> : RecordJsonText<PlayerContextInventory> {};

}  // namespace rm
