#pragma once

#include <optional>
#include <string>
#include <vector>

#include "localization/TextItem.h"

namespace aisle {

// The translation table: one row per text key, in file order. Its file form is a JSON object
// whose "LocalizationItems" array holds one object per row with the thirteen string members
// "Name", "EnText", "RuText", "FrenchText", "GermanText", "SpanishText", "ArabText",
// "PortugueseText", "IndonesiaText", "Polish", "Italian", "Vietnamese", "Czech", in that order.
class LocalizationData {
public:
    std::vector<TextItem> LocalizationItems;

    // The first row whose key is exactly `itemName`; nullptr, with an error in the log, when
    // there is none.
    const TextItem* GetLocalizationItem(const std::string& itemName) const;

    // Reads the file form; nothing, with the problem in `error`, when the text is not the table.
    static std::optional<LocalizationData> FromJson(const std::string& text, std::string& error);
    // The file form, indented.
    std::string ToJson() const;
};

}  // namespace aisle
