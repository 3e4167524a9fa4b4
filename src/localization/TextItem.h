#pragma once

#include <string>

#include "platform/services/Locale.h"

namespace aisle {

// One row of the translation table: a text key and its text in each of the twelve languages.
struct TextItem {
    std::string Name;
    std::string EnText;
    std::string RuText;
    std::string FrenchText;
    std::string GermanText;
    std::string SpanishText;
    std::string ArabText;
    std::string PortugueseText;
    std::string IndonesiaText;
    std::string Polish;
    std::string Italian;
    std::string Vietnamese;
    std::string Czech;

    TextItem() = default;
    TextItem(std::string name, std::string en, std::string ru, std::string french,
             std::string german, std::string spanish, std::string arab, std::string portuguese,
             std::string indonesia, std::string polish, std::string italian, std::string vietnamese,
             std::string czech);

    // The text in a language of the platform's numbering; English for any language outside the
    // twelve. An empty cell stays empty: there is no falling back to English.
    const std::string& TextIn(SystemLanguage language) const;
    // Whether the table has a column of its own for the language.
    static bool HasColumn(SystemLanguage language);
};

}  // namespace aisle
