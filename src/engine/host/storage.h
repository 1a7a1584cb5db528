#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

/// Where the platform keeps the text of each named store. A storage that fails says so in its own way, once; the
/// game goes on without saving.
class Storage {
public:
    virtual ~Storage() = default;

    /// None when nothing was saved under the name.
    virtual std::optional<std::string> read(const std::string& name) = 0;

    /// Replaces the text as a whole: an interruption leaves the old text or the new.
    virtual void write(const std::string& name, const std::string& text) = 0;

    /// Moves a damaged text out of the way, so that the next write does not destroy it.
    virtual void setAside(const std::string& name) = 0;
};

/// A storage that lasts as long as the object.
class MemoryStorage : public Storage {
public:
    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override { texts[name] = text; }
    void setAside(const std::string& name) override;

    std::map<std::string, std::string> texts;
};

}  // namespace engine
