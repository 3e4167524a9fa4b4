/*
 * Checks a JSON reply from the outside in, first the object, then its "values", then each row and
 * cell, and copies the cells out as texts. The first thing that does not fit ends the reading with
 * an error, and no partial result is returned. Rows keep the length they arrived with, so a caller
 * that needs a fixed number of cells has to check for it.
 */
#include "localization/SheetJSONResponse.h"

#include <nlohmann/json.hpp>

namespace aisle {
namespace {

// The sheet is read from its second row, so the nth list is sheet row n + 2: the row a
// translator looks for.
std::string SheetRow(std::size_t index) {
    return "sheet row " + std::to_string(index + 2);
}

}  // namespace

std::optional<SheetJSONResponse> SheetJSONResponse::FromJson(std::string_view body,
                                                             std::string& error) {
    const auto document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded()) {
        error = "it is not valid JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    const auto values = document.find("values");
    if (values == document.end()) {
        error = "it has no \"values\"";
        return std::nullopt;
    }
    if (!values->is_array()) {
        error = "its \"values\" is not a list";
        return std::nullopt;
    }
    SheetJSONResponse response;
    for (std::size_t row = 0; row < values->size(); ++row) {
        const auto& cells = (*values)[row];
        if (!cells.is_array()) {
            error = SheetRow(row) + " is not a list of cells";
            return std::nullopt;
        }
        // An empty row still adds an empty list, which keeps list positions in step with sheet
        // rows. The reference holds because nothing else is added to response.values until the
        // next pass.
        std::vector<std::string>& texts = response.values.emplace_back();
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            if (!cells[cell].is_string()) {
                // Cells are counted from 1, so a bad first cell in the first list reads "sheet row
                // 2, cell 1 is not a text".
                error = SheetRow(row) + ", cell " + std::to_string(cell + 1) + " is not a text";
                return std::nullopt;
            }
            texts.push_back(cells[cell].get<std::string>());
        }
    }
    for (const auto& [member, field] :
         {std::pair{"range", &SheetJSONResponse::range},
          std::pair{"majorDimension", &SheetJSONResponse::majorDimension}}) {
        // A member that is absent or not a text leaves its field empty and is no error.
        const auto found = document.find(member);
        if (found != document.end() && found->is_string()) {
            response.*field = found->get<std::string>();
        }
    }
    return response;
}

}  // namespace aisle
