/*
 * Fixes malloc's mmap threshold, which also stops glibc from adjusting it.
 */
#include "platform/large_blocks.h"

#include <malloc.h>

namespace rm {
namespace {

constexpr int largeBlockBytes = 1 << 20;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
}

}  // namespace rm
