/*
 * Turns a state type into text by using its value as an index into a table of names.
 */
#include "customers/CharacterStateType.h"

#include <array>

namespace aisle {

std::string CharacterStateTypeName(CharacterStateType type) {
    // The names must stand in the order of the enumeration's values: 3 gives "Get_Product". A
    // value outside the table, such as kCount, comes back as its number, "8".
    static constexpr std::array<const char*, static_cast<int>(CharacterStateType::kCount)> kNames{
        "Idle",         "Wait_Product", "Walk_To_Get_Product", "Get_Product",
        "Walk_To_Cash", "Go_Out_Store", "Go_To_Store",         "Wait_In_Line"};
    const int value = static_cast<int>(type);
    if (value < 0 || value >= static_cast<int>(kNames.size())) {
        return std::to_string(value);
    }
    return kNames[static_cast<std::size_t>(value)];
}

}  // namespace aisle
