/*
 * Makes a random GUID text from sixteen bytes of libsodium's generator.
 */
#include "foundation/guid.h"

#include <sodium.h>

#include <fmt/format.h>
#include <array>
#include <stdexcept>

namespace rm {

std::string NewGuidText() {
    // A repeated call returns 1, which is no failure, so only negative values throw.
    if (sodium_init() < 0) throw std::runtime_error("The system's random generator cannot be used");
    std::array<unsigned char, 16> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // Version 4: random.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // The standard variant.
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

}  // namespace rm
