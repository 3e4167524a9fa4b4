/*
 * Sets up the selling end of the store in two separate steps. Build puts the checkout on the
 * counter, lays out the queue and returns handles to both. ServeWithFreeCursor needs the player's
 * camera and touch controller, which the store creates later, so it is a second call. It attaches
 * a pair of callbacks to the cash machine's start and stop events, and those move the touches and
 * the cursor lock back and forth. The callbacks hold handles and resolve them at each event.
 */
#include "content/RegisterContent.h"

#include <string>
#include <vector>

#include "checkout/CashMachine.h"
#include "content/CheckoutTemplates.h"
#include "customers/CustomerLinePoint.h"
#include "customers/CustomersLine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "player/Game.h"
#include "player/TouchController.h"

namespace aisle {

RegisterContent::Placed RegisterContent::Build(Scene& scene, GameObject& counter,
                                               float counterTop) {
    Placed placed;
    // counterTop is a height in the counter's own frame. For the store's counter at (-2.5, 0,
    // -5.5) with a top of 0.94, the checkout lands at (-2.5, 0.94, -5.5).
    GameObject* checkout = scene.Instantiate(CheckoutTemplates::kCheckout,
                                             counter.TransformPoint({0.0f, counterTop, 0.0f}),
                                             counter.Rotation(), &counter);
    // If the template yields no object or no CashMachine, the handle stays empty and the queue is
    // still built, so callers must test it before wiring.
    if (CashMachine* machine =
            checkout != nullptr ? checkout->GetComponent<CashMachine>() : nullptr) {
        placed.cashMachine = Handle<CashMachine>(*machine);
    }

    GameObject& line = scene.CreateObject("Customers Line");
    std::vector<Handle<CustomerLinePoint>> points;
    for (std::size_t i = 0; i < kQueue.size(); ++i) {
        GameObject& point = scene.CreateObject("Line Point " + std::to_string(i), &line);
        // Facing the counter; the waiting customers turn to the register themselves.
        point.SetPose(kQueue[i], EulerDegrees(0.0f, 0.0f, 0.0f));
        points.emplace_back(point.AddComponent<CustomerLinePoint>());
    }
    placed.customersLine = Handle<CustomersLine>(
        line.AddComponent<CustomersLine>(CustomersLine::Settings{.linePoints = std::move(points)}));
    return placed;
}

void RegisterContent::ServeWithFreeCursor(CashMachine& machine, TouchController& touches,
                                          Camera& playerCamera) {
    Camera* registerCamera = machine.Owner().GetComponentInChildren<Camera>(true);
    // Returning here leaves both events unattached, so serving then changes neither the touch
    // camera nor the cursor.
    if (registerCamera == nullptr) {
        Log::Error("The checkout '{}' has no camera to serve through", machine.Owner().Name());
        return;
    }
    const Handle<CashMachine> checkout(machine);
    const Handle<TouchController> touch(touches);
    const Handle<Camera> served(*registerCamera);
    const Handle<Camera> walking(playerCamera);
    machine.OnStartCheckOut.Attach([checkout, touch, served] {
        CashMachine* live = checkout.Get();
        if (live == nullptr) {
            return;
        }
        // A missing controller or camera skips only the camera switch; the cursor is freed
        // regardless.
        if (TouchController* controller = touch.Get(); controller != nullptr && served) {
            controller->SetCamera(*served.Get());
        }
        live->GetScene().Service<Input>().SetCursorLocked(false);
    });
    machine.OnStopCheckOut.Attach([checkout, touch, walking] {
        CashMachine* live = checkout.Get();
        if (live == nullptr) {
            return;
        }
        if (TouchController* controller = touch.Get(); controller != nullptr && walking) {
            controller->SetCamera(*walking.Get());
        }
        // The lock the player chose (Escape flips it): while serving the cursor was free anyway.
        const Game* game = Game::Instance(live->GetScene());
        // With no Game in the scene the cursor is left free.
        live->GetScene().Service<Input>().SetCursorLocked(game != nullptr &&
                                                          game->IsCursorLocked());
    });
}

}  // namespace aisle
