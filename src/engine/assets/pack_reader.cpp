/*
 * Decodes a file from a shrinking view: every read goes through take(), which checks the length
 * and moves on, so values must be asked for in the order they were written.
 */
#include "engine/assets/pack_reader.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace engine {
namespace {

/// FNV-1a.
std::uint32_t checksum(std::string_view bytes) {
    std::uint32_t sum = 0x811C9DC5;
    for (char byte : bytes) sum = (sum ^ std::uint8_t(byte)) * 0x01000193;
    return sum;
}

}  // namespace

PackReader::PackReader(std::string path, std::string_view bytes, std::string_view magic)
    : path_(std::move(path)), rest_(bytes) {
    if (take(magic.size()) != magic) fail("it is of another kind or version");
    const std::uint32_t expected = word();
    // The checksum covers all that follows it, not the magic.
    if (checksum(rest_) != expected) fail("its checksum is wrong");
}

std::string_view PackReader::take(std::size_t size) {
    if (size > rest_.size()) fail("it ends too early");
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
}

std::uint8_t PackReader::byte() {
    return std::uint8_t(take(1).front());
}

std::uint32_t PackReader::word() {
    std::uint32_t value = 0;
    // Lowest byte first, whatever the byte order of the machine.
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t(byte()) << shift;
    return value;
}

int PackReader::whole() {
    std::int64_t value = 0;
    // Seven bits a byte, lowest first; a set top bit means more follow. The bytes 0xAC 0x02 give
    // 44 + 256 = 300. Five bytes at most, gathered in 64 bits because the fifth reaches beyond an
    // int.
    for (int shift = 0; shift < 32; shift += 7) {
        const std::uint8_t next = byte();
        value |= std::int64_t(next & 0x7F) << shift;
        if (next < 0x80 && value <= std::numeric_limits<int>::max()) return int(value);
    }
    fail("a number is too large");
}

int PackReader::signedWhole() {
    const int folded = whole();
    // The sign is folded into the lowest bit: 0, 1, 2, 3 stand for 0, -1, 1, -2.
    return folded % 2 ? -(folded / 2) - 1 : folded / 2;
}

float PackReader::real() {
    const std::uint32_t bits = word();
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value)) fail("a number is not finite");
    return value;
}

std::string PackReader::text() {
    return std::string(take(count()));
}

std::size_t PackReader::count() {
    const auto size = std::size_t(whole());
    // list() allocates by this length, so a damaged one must fail first.
    if (size > rest_.size()) fail("it ends too early");
    return size;
}

}  // namespace engine
