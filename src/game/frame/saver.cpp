/*
 * Reads settings from a local store and repairs them on the way: a value that does not fit is
 * overwritten with the default.
 */
#include "game/frame/saver.h"

#include <cmath>

namespace kibbo {

int Saver::getData(const std::string& key, int fallback, int lowest, int highest) {
    const std::optional<double> stored = so.number(key);
    // For a range of 1 to 20, a stored 25 or 2.5 is replaced. The range check comes before the
    // cast, so the value fits an `int`. The default itself is not checked.
    if (stored && *stored >= lowest && *stored <= highest && *stored == std::floor(*stored)) return int(*stored);
    setData(key, fallback);
    return fallback;
}

bool Saver::getData(const std::string& key, bool fallback) {
    if (!so.flag(key).has_value()) setData(key, fallback);
    // Read again after the write, so the store must give back at once what was just set.
    return *so.flag(key);
}

std::string Saver::getData(const std::string& key, const char* fallback) {
    if (!so.text(key)) setData(key, fallback);
    return *so.text(key);
}

engine::Store::Record Saver::getData(const std::string& key, const engine::Store::Record& fallback) {
    if (!so.record(key)) setData(key, fallback);
    return *so.record(key);
}

}  // namespace kibbo
