/*
 * Pairs a collectable with a count that can change later; the count is kept exactly as given, so
 * any limit on it, such as never below zero, is the caller's to hold.
 */
#pragma once

#include "combat/pickups/i_collectable_piece.h"
#include "engine/core/ref.h"

namespace rm {

/// How many of one stage collectable lie together.
class CollectablePieceStack {
public:
    CollectablePieceStack(Ref<ICollectablePiece> collectablePiece, int count)
        : collectablePiece(collectablePiece), count(count) {}

    const Ref<ICollectablePiece>& CollectablePiece() const { return collectablePiece; }
    int Count() const { return count; }
    void SetCount(int value) { count = value; }

private:
    Ref<ICollectablePiece> collectablePiece;
    int count = 0;
};

}  // namespace rm
