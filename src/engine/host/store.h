#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/host/storage.h"

namespace engine {

/// Named values that survive between runs. Every change reaches the storage at once.
class Store {
public:
    /// Numbers under names, such as a score for each level.
    using Record = std::map<std::string, double>;

    /// Reads what was saved under the name. A damaged text is set aside and the store starts empty.
    Store(Storage& storage, std::string name);

    /// Whether anything at all is saved under the key.
    bool has(const std::string& key) const { return values_.contains(key); }
    /// Each gives none when the key is missing or holds a value of another kind.
    std::optional<double> number(const std::string& key) const { return get<double>(key); }
    std::optional<std::string> text(const std::string& key) const { return get<std::string>(key); }
    std::optional<bool> flag(const std::string& key) const { return get<bool>(key); }
    std::optional<Record> record(const std::string& key) const { return get<Record>(key); }

    void setNumber(const std::string& key, double value) { set(key, value); }
    void setText(const std::string& key, std::string value) { set(key, std::move(value)); }
    void setFlag(const std::string& key, bool value) { set(key, value); }
    void setRecord(const std::string& key, Record value) { set(key, std::move(value)); }

    /// Removes every key.
    void clear();

private:
    using Value = std::variant<double, std::string, bool, Record>;

    template <class Kind>
    std::optional<Kind> get(const std::string& key) const {
        const auto found = values_.find(key);
        if (found == values_.end() || !std::holds_alternative<Kind>(found->second)) return std::nullopt;
        return std::get<Kind>(found->second);
    }

    void set(const std::string& key, Value value);
    bool load(const std::string& text);
    void save();

    Storage& storage_;
    std::string name_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
