#pragma once

#include <cstdint>
#include <string_view>

namespace rm {

/// What the speed probes tell the figures program, one line each on standard output: a figure's name and its value.
/// Moments are nanoseconds of the system's monotonic clock, which the figures program shares, so that it can count
/// them from the moment it started the probe.
namespace probe {

std::int64_t Now();
/// The process's resident memory, from the kernel's own count.
std::int64_t ResidentKibibytes(int pid);
std::int64_t ResidentKibibytes();
/// Processor time the whole process has used, all its threads, in seconds.
double ProcessorSeconds();

void Tell(std::string_view figure, double value);
void Tell(std::string_view figure, std::string_view text);

}  // namespace probe
}  // namespace rm
