/*
 * Keeps texts in a map; one set aside moves to its name plus ".damaged", replacing any earlier
 * text there.
 */
#include "engine/host/storage.h"

namespace engine {

std::optional<std::string> MemoryStorage::read(const std::string& name) {
    const auto found = texts.find(name);
    if (found == texts.end()) return std::nullopt;
    return found->second;
}

void MemoryStorage::setAside(const std::string& name) {
    texts[name + ".damaged"] = texts[name];
    texts.erase(name);
}

}  // namespace engine
