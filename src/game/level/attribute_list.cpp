/*
 * Binds each attribute to a pair of functions, one that writes the field as text and one that sets
 * it from text. All overloads but the one for strings pass through the double version, where NaN
 * stands for a text that is no number. The functions hold references to the fields and the entries
 * only views of the names, so both must outlive the list and the fields must stay in place.
 */
#include "game/level/attribute_list.h"

#include <algorithm>
#include <cmath>

#include "game/frame/my_func.h"

namespace kibbo {
namespace {

int toWhole(double value) {
    // Converting a double beyond the range of int is undefined, hence the clamp. It lets NaN
    // through, so callers test for that first. Fractions are cut: 2.9 gives 2.
    return int(std::clamp(value, -1e9, 1e9));
}

std::string textFieldValue(const std::string& text) {
    if (text == "null" || text == "undefined") return {};
    const std::optional<double> number = MyFunc::toNumber(text);
    return number ? MyFunc::numberText(*number) : text;
}

}  // namespace

void AttributeList::add(std::string_view name, double& field) {
    add(
        name, [&field] { return field; }, [&field](double value) { field = value; });
}

void AttributeList::add(std::string_view name, int& field) {
    add(
        name, [&field] { return field; },
        [&field](double value) { field = std::isnan(value) ? field : toWhole(value); });
}

void AttributeList::add(std::string_view name, bool& field) {
    add(
        name, [&field] { return field; }, [&field](double value) { field = value != 0 && !std::isnan(value); });
}

void AttributeList::add(std::string_view name, std::optional<int>& field) {
    add(
        name, [&field] { return field ? double(*field) : NAN; },
        [&field](double value) { field = std::isnan(value) ? std::nullopt : std::optional(toWhole(value)); });
}

void AttributeList::add(std::string_view name, std::optional<double>& field) {
    add(
        name, [&field] { return field.value_or(NAN); },
        [&field](double value) { field = std::isnan(value) ? std::nullopt : std::optional(value); });
}

void AttributeList::add(std::string_view name, std::string& field) {
    entries_.push_back({name, [&field] { return field.empty() ? "null" : field; },
                        [&field](const std::string& text) { field = textFieldValue(text); }});
}

void AttributeList::add(std::string_view name, std::function<double()> get, std::function<void(double)> set) {
    // Rounding touches only the text; the field keeps its full value.
    entries_.push_back(
        {name, [get = std::move(get)] { return MyFunc::numberText(MyFunc::roundTo(get(), 1000)); },
         [set = std::move(set)](const std::string& text) { set(MyFunc::toNumber(text).value_or(NAN)); }});
}

std::vector<std::string_view> AttributeList::names() const {
    std::vector<std::string_view> names;
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

void AttributeList::read(const ElementRecord& record) {
    // The setters run in the order of the list, whatever the order in the record.
    for (Entry& entry : entries_) {
        const std::string* text = record.find(entry.name);
        if (!text) continue;
        entry.read(*text);
        entry.source = *text;
        entry.asRead = entry.write();
    }
}

std::string AttributeList::valueOf(std::string_view name) const {
    const auto entry =
        std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.name == name; });
    if (entry == entries_.end()) return {};
    const std::string value = entry->write();
    // Read from "0.12345", a double writes "0.123", which equals asRead, so the source comes back
    // whole. Once the field is 2, the result is "2".
    return entry->source && value == entry->asRead ? *entry->source : value;
}

}  // namespace kibbo
