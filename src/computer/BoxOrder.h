#pragma once

#include <cstdint>
#include <string>

namespace aisle {

class Scene;

// One press of an order button, as the product and the furniture slots share it: the money test,
// the charge, the box at the store's delivery point, and what the player is told.
class BoxOrder {
public:
    enum class Result { Delivered, NotEnoughMoney, NotDelivered };

    // How long the notification line shows the outcome.
    static constexpr float kNotificationSeconds = 1.5f;

    // Buys one box of the template for the price (in cents) when the store's money covers it (equal
    // is enough). The box template and the delivery point are looked up before anything is charged,
    // so an order the store cannot deliver is logged, naming `item`, and costs nothing.
    static Result Place(Scene& scene, std::int64_t price, const std::string& boxTemplate,
                        const std::string& item);
    // The notification and the sound of a delivery or a shortage. An order that could not be
    // delivered shows and plays nothing: the player has not been charged, and the log says why.
    static void Tell(Scene& scene, Result result);
};

}  // namespace aisle
