#pragma once

namespace aisle {

// The kinds of construction the store can build; stored as an int in the saved layout.
enum class ConstructionType { SHELF = 0, kCount };

}  // namespace aisle
