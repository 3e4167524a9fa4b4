#pragma once

#include <string>

namespace aisle {

// The kinds of step on a customer's road; a state asset is found by its type. The names are
// what the customer's debug canvas shows.
enum class CharacterStateType {
    Idle = 0,
    Wait_Product = 1,
    Walk_To_Get_Product = 2,
    Get_Product = 3,
    Walk_To_Cash = 4,
    Go_Out_Store = 5,
    Go_To_Store = 6,
    Wait_In_Line = 7,
    kCount
};

// The member's name, or the value's decimal number outside the enumeration.
std::string CharacterStateTypeName(CharacterStateType type);

}  // namespace aisle
