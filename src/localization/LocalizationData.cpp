/*
 * Turns the translation table into its JSON form and back, and finds rows in it by key. One list,
 * kColumns, pairs each JSON member name with the TextItem field that holds it, and both the reader
 * and the writer walk that list, so the two directions use the same names. Reading stops at the
 * first malformed row and hands back no partial table.
 */
#include "localization/LocalizationData.h"

#include <array>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace aisle {
namespace {

using Column = std::string TextItem::*;

// ToJson writes the members in this order, so moving an entry changes the file's layout. Renaming
// a string makes FromJson pass over the old member and leave that field empty.
constexpr std::array<std::pair<const char*, Column>, 13> kColumns = {{
    {"Name", &TextItem::Name},
    {"EnText", &TextItem::EnText},
    {"RuText", &TextItem::RuText},
    {"FrenchText", &TextItem::FrenchText},
    {"GermanText", &TextItem::GermanText},
    {"SpanishText", &TextItem::SpanishText},
    {"ArabText", &TextItem::ArabText},
    {"PortugueseText", &TextItem::PortugueseText},
    {"IndonesiaText", &TextItem::IndonesiaText},
    {"Polish", &TextItem::Polish},
    {"Italian", &TextItem::Italian},
    {"Vietnamese", &TextItem::Vietnamese},
    {"Czech", &TextItem::Czech},
}};

}  // namespace

const TextItem* LocalizationData::GetLocalizationItem(const std::string& itemName) const {
    // A linear search. The pointer it returns aims into LocalizationItems, so it must not be kept
    // once rows are added or the table is replaced.
    for (const TextItem& item : LocalizationItems) {
        if (item.Name == itemName) {
            return &item;
        }
    }
    Log::Error("Localization Item with name {} not found!", itemName);
    return nullptr;
}

std::optional<LocalizationData> LocalizationData::FromJson(const std::string& text,
                                                           std::string& error) {
    // The false turns exceptions off: bad text gives a discarded value, which the next check
    // reports.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "it is not valid JSON";
        return std::nullopt;
    }
    // The order matters: operator[] on a const document is undefined for a missing key, so
    // contains has to pass first.
    if (!document.is_object() || !document.contains("LocalizationItems") ||
        !document["LocalizationItems"].is_array()) {
        error = "it has no \"LocalizationItems\" array";
        return std::nullopt;
    }
    LocalizationData data;
    int row = 0;
    for (const auto& cells : document["LocalizationItems"]) {
        ++row;
        if (!cells.is_object()) {
            error = "row " + std::to_string(row) + " is not an object";
            return std::nullopt;
        }
        TextItem item;
        // A member left out reads as an empty cell, as the table's writer leaves it.
        for (const auto& [member, column] : kColumns) {
            if (!cells.contains(member)) {
                continue;
            }
            if (!cells[member].is_string()) {
                error = "row " + std::to_string(row) + ": \"" + member + "\" is not a text";
                return std::nullopt;
            }
            item.*column = cells[member].get<std::string>();
        }
        data.LocalizationItems.push_back(std::move(item));
    }
    return data;
}

std::string LocalizationData::ToJson() const {
    // An ordered_json keeps the members in the order they are added, where the plain json type
    // would sort them by name. Starting from an array makes an empty table write [] and not null,
    // which FromJson would reject.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const TextItem& item : LocalizationItems) {
        nlohmann::ordered_json row;
        for (const auto& [member, column] : kColumns) {
            row[member] = item.*column;
        }
        rows.push_back(std::move(row));
    }
    nlohmann::ordered_json document;
    document["LocalizationItems"] = std::move(rows);
    return document.dump(4);
}

}  // namespace aisle
