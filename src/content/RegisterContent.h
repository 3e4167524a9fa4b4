#pragma once

#include <array>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class Camera;
class CashMachine;
class CustomersLine;
class GameObject;
class Scene;
class TouchController;

// The sales end of the store: the checkout on the counter, the queue in front of it, and what
// serving changes outside the checkout itself.
//
// Serving is done by clicking or tapping: the belt's products to scan them, the customer's money,
// the change panel's buttons. While the player serves, touches go through the register's camera
// and the cursor is free; leaving the register locks the cursor again if the player had it
// locked (Escape still frees or locks it at any time).
class RegisterContent {
public:
    // The queue's places on the floor, place 0 at the register: along the counter's front, away
    // from the entrance, clear of the aisle that comes round the counter's end. Places 1 to 3
    // stand 0.6 m further out than place 0, so the way along the counter to place 0 stays clear:
    // a customer who claimed it last, coming round the counter's end, was hemmed in by the queue.
    static constexpr std::array<Vector3, 4> kQueue{{
        {-2.5f, 0.0f, -6.5f},
        {-3.3f, 0.0f, -7.1f},
        {-4.1f, 0.0f, -7.1f},
        {-4.9f, 0.0f, -7.1f},
    }};

    struct Placed {
        Handle<CashMachine> cashMachine;
        Handle<CustomersLine> customersLine;
    };

    // The checkout on the counter's top, and the queue.
    static Placed Build(Scene& scene, GameObject& counter, float counterTop);

    // Stepping behind the register hands the touches to its camera and frees the cursor;
    // leaving gives the touches back to the player's camera and the cursor its lock.
    static void ServeWithFreeCursor(CashMachine& machine, TouchController& touches,
                                    Camera& playerCamera);
};

}  // namespace aisle
