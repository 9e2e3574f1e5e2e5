/*
 * Keeps the pictures for sprite tags in one table for the whole program, which the rich text
 * parser consults to decide whether a tag is valid.
 */
#include "engine/text/inline_sprites.h"

#include <unordered_map>

#include "engine/core/immortal.h"

namespace rm {
namespace {

std::unordered_map<int, InlineSprites::Picture>& Table() {
    return Immortal<std::unordered_map<int, InlineSprites::Picture>>();
}

}  // namespace

void InlineSprites::SetPicture(int index, Picture picture) {
    Table()[index] = std::move(picture);
}

// The pointer leads into the table; it survives additions but not Clear.
const InlineSprites::Picture* InlineSprites::Find(int index) {
    const auto found = Table().find(index);
    return found == Table().end() ? nullptr : &found->second;
}

void InlineSprites::Clear() {
    Table().clear();
}

}  // namespace rm
