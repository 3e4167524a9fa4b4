/*
 * Builds a row of the translation table and picks its text for a language. HasColumn and TextIn
 * each switch over the languages and have to agree. A language known only to TextIn would be
 * refused by LocalizationManager as a stored choice, and one known only to HasColumn would be
 * accepted but shown in English.
 */
#include "localization/TextItem.h"

#include "platform/services/Locale.h"

namespace aisle {

// All thirteen parameters are strings, so the compiler cannot catch two that are swapped; the
// order is that of the fields, key first. They are taken by value and moved, which spares a second
// copy.
TextItem::TextItem(std::string name, std::string en, std::string ru, std::string french,
                   std::string german, std::string spanish, std::string arab,
                   std::string portuguese, std::string indonesia, std::string polish,
                   std::string italian, std::string vietnamese, std::string czech)
    : Name(std::move(name)),
      EnText(std::move(en)),
      RuText(std::move(ru)),
      FrenchText(std::move(french)),
      GermanText(std::move(german)),
      SpanishText(std::move(spanish)),
      ArabText(std::move(arab)),
      PortugueseText(std::move(portuguese)),
      IndonesiaText(std::move(indonesia)),
      Polish(std::move(polish)),
      Italian(std::move(italian)),
      Vietnamese(std::move(vietnamese)),
      Czech(std::move(czech)) {}

bool TextItem::HasColumn(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Arabic:
        case SystemLanguage::Czech:
        // English has to be listed here although TextIn has no case for it: without this line a
        // stored choice of English would be logged as unusable.
        case SystemLanguage::English:
        case SystemLanguage::French:
        case SystemLanguage::German:
        case SystemLanguage::Indonesian:
        case SystemLanguage::Italian:
        case SystemLanguage::Polish:
        case SystemLanguage::Portuguese:
        case SystemLanguage::Russian:
        case SystemLanguage::Spanish:
        case SystemLanguage::Vietnamese:
            return true;
        default:
            return false;
    }
}

const std::string& TextItem::TextIn(SystemLanguage language) const {
    // Each branch returns a reference into this row, valid only as long as the row itself.
    switch (language) {
        case SystemLanguage::Arabic:
            return ArabText;
        case SystemLanguage::Czech:
            return Czech;
        case SystemLanguage::French:
            return FrenchText;
        case SystemLanguage::German:
            return GermanText;
        case SystemLanguage::Indonesian:
            return IndonesiaText;
        case SystemLanguage::Italian:
            return Italian;
        case SystemLanguage::Polish:
            return Polish;
        case SystemLanguage::Portuguese:
            return PortugueseText;
        case SystemLanguage::Russian:
            return RuText;
        case SystemLanguage::Spanish:
            return SpanishText;
        case SystemLanguage::Vietnamese:
            return Vietnamese;
        // English lands here together with the languages that have no column, such as a device
        // language that LocalizationManager passes on unchecked.
        default:
            return EnText;
    }
}

}  // namespace aisle
