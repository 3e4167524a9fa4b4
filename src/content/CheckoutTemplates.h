#pragma once

#include <span>

#include "platform/core/Math.h"

namespace aisle {

class TemplateRegistry;

// The register's templates: the checkout that stands on the counter, the notes and coins of the
// change tray (one template per denomination, named by its ChangeMoneySO asset), and the note a
// customer holds out to pay.
//
// The checkout is built in the frame of the counter's top: its origin is the middle of the top,
// x runs along the counter, +z is the side the player serves from and -z the customers' side.
class CheckoutTemplates {
public:
    static constexpr const char* kCheckout = "Checkout";
    static constexpr const char* kCustomerMoney = "Customer Money";

    // The belt's places, more than any customer carries (at most 6).
    static constexpr int kBeltColumns = 4;
    static constexpr int kBeltRows = 2;

    // The note or coin of one denomination on the tray.
    struct Piece {
        const char* templateName;
        bool coin;
        float size;  // a coin's width; a note's length
        Color face;
    };
    static std::span<const Piece> Pieces();

    static void RegisterAll(TemplateRegistry& registry);
};

}  // namespace aisle
