#pragma once

namespace rm {

/// Has the allocator give every block of a mebibyte or more back to the system as soon as it is freed. It would
/// otherwise raise that line to the largest block freed so far, and keep what a load frees, such as rasterised art
/// and synthesised sound, long after: tens of mebibytes for as long as the game runs. Called once, first thing.
void ReturnLargeBlocksWhenFreed();

}  // namespace rm
