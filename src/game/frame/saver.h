#pragma once

#include <string>

#include "engine/host/host.h"

namespace kibbo {

/// One named local store. Reading a key that is missing, of another kind or out of range stores and gives the default.
class Saver {
public:
    /// The store is named "<projectName>_<myName>".
    Saver(engine::Host& host, const std::string& projectName, const std::string& myName)
        : so(host.store(projectName + "_" + myName)) {}

    int getData(const std::string& key, int fallback, int lowest, int highest);
    bool getData(const std::string& key, bool fallback);
    std::string getData(const std::string& key, const char* fallback);
    engine::Store::Record getData(const std::string& key, const engine::Store::Record& fallback);

    void setData(const std::string& key, int value) { so.setNumber(key, value); }
    void setData(const std::string& key, bool value) { so.setFlag(key, value); }
    void setData(const std::string& key, const std::string& value) { so.setText(key, value); }
    void setData(const std::string& key, const char* value) { so.setText(key, value); }
    void setData(const std::string& key, const engine::Store::Record& value) { so.setRecord(key, value); }

    /// Forgets every key.
    void removeMe() { so.clear(); }

    engine::Store& so;
};

}  // namespace kibbo
