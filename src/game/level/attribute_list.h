#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/element_record.h"

namespace kibbo {

/// The level attributes that an element reads and writes, in order, each bound to a field. An absent attribute leaves
/// its field alone, and an empty one reads as 0. A text that is no number gives NaN in a double, none in an optional
/// and false in a flag, and leaves an int alone; "null" and "undefined" give an empty string.
class AttributeList {
public:
    void add(std::string_view name, double& field);
    void add(std::string_view name, int& field);
    void add(std::string_view name, bool& field);
    void add(std::string_view name, std::optional<int>& field);
    void add(std::string_view name, std::optional<double>& field);
    void add(std::string_view name, std::string& field);
    void add(std::string_view name, std::function<double()> get, std::function<void(double)> set);

    /// Forgets all but the first attributes, for a class that has a list of its own.
    void truncate(int count) { entries_.resize(count); }

    std::vector<std::string_view> names() const;

    void read(const ElementRecord& record);

    /// The attribute as the editor writes it: numbers to a thousandth, and a value that has not changed since it was
    /// read exactly as it stood there.
    std::string valueOf(std::string_view name) const;

private:
    struct Entry {
        std::string_view name;
        std::function<std::string()> write;
        std::function<void(const std::string&)> read;
        std::optional<std::string> source;  // the text that was read last
        std::string asRead;                 // what `write` gave right after that
    };

    std::vector<Entry> entries_;
};

}  // namespace kibbo
