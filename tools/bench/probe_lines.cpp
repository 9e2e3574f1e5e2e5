/*
 * Takes readings of the clock, memory and processor time from the system, and prints each figure
 * as a name, a space and its value on a line of its own.
 */
#include "probe_lines.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace rm::probe {
namespace {

// For example, 2 s and 500000 µs give 2.5.
double Seconds(const timeval& time) {
    constexpr double microsecondsASecond = 1e6;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / microsecondsASecond;
}

}  // namespace

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::int64_t ResidentKibibytes(int pid) {
    // If the process is gone the file does not open, the loop never runs and the result is 0.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            std::int64_t kibibytes = 0;
            status >> kibibytes;
            return kibibytes;
        }
        // Drops the rest of the line, so that the next read starts at a key and not at a value.
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

std::int64_t ResidentKibibytes() {
    return ResidentKibibytes(static_cast<int>(getpid()));
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User time plus the time the kernel spent on the process's behalf.
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

void Tell(std::string_view figure, double value) {
    std::printf("%.*s %.9g\n", static_cast<int>(figure.size()), figure.data(), value);
    // Flushed at once, since output to a pipe is otherwise held back in a buffer.
    std::fflush(stdout);
}

void Tell(std::string_view figure, std::string_view text) {
    std::printf("%.*s %.*s\n", static_cast<int>(figure.size()), figure.data(), static_cast<int>(text.size()),
                text.data());
    std::fflush(stdout);
}

}  // namespace rm::probe
