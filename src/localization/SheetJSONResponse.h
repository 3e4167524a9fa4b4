#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

// The translation sheet's reply to the table import: the range of cells it covers, how they are
// grouped, and the cells themselves, one list of texts per sheet row from column A on.
struct SheetJSONResponse {
    std::string range;
    std::string majorDimension;
    std::vector<std::vector<std::string>> values;

    // Reads the service's reply. Nothing, with what is wrong in `error`, unless the body is a
    // JSON object whose "values" is a list of lists of texts: a reply that cannot be the sheet
    // must not reach the table. "range" and "majorDimension" are taken when they are texts and
    // never checked.
    static std::optional<SheetJSONResponse> FromJson(std::string_view body, std::string& error);
};

}  // namespace aisle
