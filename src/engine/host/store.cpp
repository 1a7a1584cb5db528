/*
 * Keeps typed values in memory and mirrors them as one XML document in a Storage. The constructor
 * loads the document once; after that each effective change writes the whole of it again. Every
 * value is an element named after its kind, with a key and a value attribute, except that a record
 * nests number elements instead. What save writes, load must be able to read.
 */
#include "engine/host/store.h"

#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

std::optional<double> readNumber(pugi::xml_node node) {
    const char* text = node.attribute("value").value();
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    // The whole attribute must be one finite number: "12" passes, while "12px" stops at the p and
    // gives none, as do an empty text and "nan".
    if (end == text || *end != '\0' || !std::isfinite(number)) return std::nullopt;
    return number;
}

Store::Record readRecord(pugi::xml_node node) {
    Store::Record record;
    for (pugi::xml_node field : node.children("number")) {
        if (const auto number = readNumber(field)) record[field.attribute("key").value()] = *number;
    }
    return record;
}

pugi::xml_node appendKeyed(pugi::xml_node parent, const char* kind, const std::string& key) {
    pugi::xml_node node = parent.append_child(kind);
    node.append_attribute("key") = key.c_str();
    return node;
}

void append(pugi::xml_node parent, const std::string& key, double number) {
    appendKeyed(parent, "number", key).append_attribute("value") = number;
}

void append(pugi::xml_node parent, const std::string& key, const std::string& text) {
    appendKeyed(parent, "text", key).append_attribute("value") = text.c_str();
}

// Must stay beside the double overload: without it a flag would convert to a number and be saved
// as that kind.
void append(pugi::xml_node parent, const std::string& key, bool flag) {
    appendKeyed(parent, "flag", key).append_attribute("value") = flag;
}

void append(pugi::xml_node parent, const std::string& key, const Store::Record& record) {
    const pugi::xml_node node = appendKeyed(parent, "record", key);
    for (const auto& [field, number] : record) append(node, field, number);
}

}  // namespace

Store::Store(Storage& storage, std::string name) : storage_(storage), name_(std::move(name)) {
    const auto text = storage_.read(name_);
    // A failed load returns before it touches values_, so the store is empty here.
    if (text && !load(*text)) storage_.setAside(name_);
}

void Store::clear() {
    values_.clear();
    save();
}

void Store::set(const std::string& key, Value value) {
    const auto found = values_.find(key);
    // Setting an equal value costs no write. A value of another kind is never equal, so it
    // replaces the old one.
    if (found != values_.end() && found->second == value) return;
    values_[key] = std::move(value);
    save();
}

bool Store::load(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size()) || !document.child("store")) return false;

    // One unreadable value counts as missing; it is no reason to give up the others.
    for (pugi::xml_node node : document.child("store").children()) {
        const std::string kind = node.name();
        const std::string key = node.attribute("key").value();
        const std::string value = node.attribute("value").value();
        const auto number = readNumber(node);
        // Unknown kinds fall through all four tests and are dropped. When a key occurs twice, the
        // later element wins.
        if (kind == "number" && number) values_[key] = *number;
        if (kind == "text") values_[key] = value;
        if (kind == "flag" && (value == "true" || value == "false")) values_[key] = value == "true";
        if (kind == "record") values_[key] = readRecord(node);
    }
    return true;
}

void Store::save() {
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("store");
    for (const auto& entry : values_) {
        // The kind held by the variant picks the append overload, so a new kind in Value needs one
        // too, and a line in load.
        std::visit([&](const auto& value) { append(root, entry.first, value); }, entry.second);
    }
    std::ostringstream text;
    document.save(text, "  ");
    storage_.write(name_, text.str());
}

}  // namespace engine
