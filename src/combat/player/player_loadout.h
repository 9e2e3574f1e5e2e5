#pragma once

#include "engine/scene/component.h"

namespace rm {

class Character;
class ItemDatabase;

/// The hero's handle on the character that shows him. Dressing him from the equipped items is not settled, so the
/// equipment changes nothing of his looks yet.
class PlayerLoadout final : public Component {
public:
    static inline Ref<PlayerLoadout> instance;

    Ref<ItemDatabase> itemDatabase;
    bool isGameplay = false;
    Ref<rm::Character> character;

    const Ref<rm::Character>& GetCharacter() const { return character; }
    void ResetMaterialsState() {}

private:
    void OnCreated() override { instance = this; }
};

}  // namespace rm
