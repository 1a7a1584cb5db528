#pragma once

#include <bitset>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A built asset is missing or cannot be read. The message names the file.
class DamagedAsset : public std::runtime_error {
public:
    DamagedAsset(const std::string& path, const std::string& reason)
        : std::runtime_error("the asset " + path + " is damaged: " + reason) {}
};

/// Reads the values of a file of the clip library, front to back. Every fault throws DamagedAsset.
class PackReader {
public:
    /// Checks the file's four `magic` letters and its checksum. `bytes` must outlive the reader.
    PackReader(std::string path, std::string_view bytes, std::string_view magic);

    std::uint8_t byte();
    std::bitset<8> flags() { return byte(); }
    int whole();
    int signedWhole();
    float real();
    std::string text();

    /// One of the values of an enumeration that ends with `last`.
    template <class Enum>
    Enum option(Enum last) {
        const std::uint8_t value = byte();
        if (value > std::uint8_t(last)) fail("a value is out of range");
        return Enum(value);
    }

    /// The length of a list, which cannot be greater than the rest of the file.
    std::size_t count();

    template <class Read>
    auto list(Read read) {
        std::vector<decltype(read())> items(count());
        for (auto& item : items) item = read();
        return items;
    }

    /// An item that the file gave earlier, by its number.
    template <class Item>
    const Item& oneOf(const std::vector<Item>& items) {
        const auto index = std::size_t(whole());
        if (index >= items.size()) fail("a reference leads nowhere");
        return items[index];
    }

    [[noreturn]] void fail(const std::string& reason) const { throw DamagedAsset(path_, reason); }

private:
    std::string_view take(std::size_t size);
    std::uint32_t word();

    std::string path_;
    std::string_view rest_;
};

}  // namespace engine
