#pragma once

// A stand-in cashier for the shipped store, serving the way a player does: from where it stands
// it turns to the register and presses E to step behind it, then clicks through the register's
// camera the products on the belt, the money the customer holds out, the change panel's buttons
// for the exact change and the confirm button; now and then it clicks the leave button and comes
// back a while later. It gives one frame's input at a time, so it plays along with anything else
// the run does.
//
// It keeps its own account of what the till should have taken: each product laid on the belt at
// its catalogue sale price, rounded to the cent half to even as the scan rounds, in whole cents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "checkout/CashMachine.h"
#include "checkout/CashRegister.h"
#include "checkout/ChangeMoneyButton.h"
#include "checkout/ChangeMoneySO.h"
#include "checkout/ChangeUI.h"
#include "customers/Customer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIButtonControl.h"
#include "platform/ui/UIRect.h"
#include "player/Player.h"
#include "player/PlayerInteract.h"
#include "store/Product.h"
#include "store/ProductSO.h"
#include "store/Supermarket.h"
#include "ui/GamePanel.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"

namespace aisle::testing {

// Where a point of the world shows on the headless screen through the camera, in pixels from the
// bottom left.
inline Vector2 ScreenPointOf(Scene& scene, const Camera& camera, const Vector3& world) {
    const Screen& screen = scene.Service<Screen>();
    const GameObject& eye = camera.Owner();
    const Vector3 local = glm::inverse(eye.Rotation()) * (world - eye.Position());
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    return {(local.x / local.z / (tanHalf * width / height) + 1.0f) * 0.5f * width,
            (local.y / local.z / tanHalf + 1.0f) * 0.5f * height};
}

// A catalogue sale price in whole cents, rounded half to even.
inline long SaleCents(const ProductSO& type) {
    const float price = type.ProductPrice * type.profitMultiplier;
    return std::lround(std::nearbyint(static_cast<double>(price) * 100.0));
}

inline long WholeCents(float dollars) {
    return std::lround(static_cast<double>(dollars) * 100.0);
}

class StandInCashier {
public:
    struct Settings {
        int salesBeforeBreak = 0;   // after this many sales it leaves for a break; 0: never
        double breakSeconds = 8.0;  // how long it stays away
    };

    StandInCashier(Scene& scene, Input& input, Settings settings)
        : scene(scene), input(input), settings(settings) {}

    // Between Input::BeginFrame and Scene::RunFrame: this frame's input.
    void Act() {
        if (releaseMouse) {
            input.ReleaseMouseButton(MouseButton::Left);
            releaseMouse = false;
            return;
        }
        if (releaseKey) {
            input.ReleaseKey(Key::E);
            releaseKey = false;
            return;
        }
        CashMachine& till = Till();
        if (till.ClientNum() != booked) {
            Booked(till);
        }
        CountBelt();
        if (!till.IsPlayerWorking()) {
            if (scene.GetClock().Time() >= backAt && WalkedToRegister()) {
                StepBehindRegister();
            }
            return;
        }
        Serve(till);
    }

    int Sales() const { return sales; }
    int Breaks() const { return breaks; }
    // What the till should have taken for the sales confirmed, by the catalogue.
    long ExpectedCents() const { return expectedCents; }
    bool IsServing() const { return Till().IsPlayerWorking(); }

private:
    CashMachine& Till() const { return *Supermarket::Instance(scene)->CashMachine(); }
    Camera& RegisterCamera() const { return *Till().Owner().GetComponentInChildren<Camera>(true); }

    void Click(const Vector2& pixel) {
        input.SetMousePosition(pixel);
        input.PressMouseButton(MouseButton::Left);
        releaseMouse = true;
    }
    void Click(const GameObject& button) {
        Click(button.GetComponent<UIRect>()->ScreenRect().Center());
    }

    // Walks with W, steering with the mouse, to where the player stands after leaving the
    // register; true once there.
    bool WalkedToRegister() {
        GameObject& body = Player::Instance(scene)->Owner();
        Vector3 to = scene.FindByName("Player Exit Point")->Position() - body.Position();
        to.y = 0.0f;
        if (glm::length(to) < 0.3f) {
            if (walking) {
                input.ReleaseKey(Key::W);
                walking = false;
            }
            return !walking;
        }
        input.MoveMouse({std::remainder(YawOf(to) - YawOf(body.Forward()), 360.0f) * 10.0f, 0.0f});
        if (!walking) {
            input.PressKey(Key::W);
            walking = true;
        }
        return false;
    }
    static float YawOf(const Vector3& d) { return glm::degrees(std::atan2(d.x, d.z)); }

    // Turns the view to the register's screen and presses E once it points there.
    void StepBehindRegister() {
        GameObject& body = Player::Instance(scene)->Owner();
        const Vector3 eye = Player::Instance(scene)->PlayerInteract()->Cam()->Owner().Position();
        const Vector3 to = Till().CashRegisterObject()->Owner().Position() - eye;
        const float yaw = std::remainder(YawOf(to) - YawOf(body.Forward()), 360.0f);
        const float pitch = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z))) -
                            body.GetComponent<FirstPersonCharacter>()->Pitch();
        if (std::abs(yaw) > 1.0f || std::abs(pitch) > 1.0f) {
            input.MoveMouse({yaw * 10.0f, -pitch * 10.0f});  // ten pixels a degree
            return;
        }
        input.PressKey(Key::E);
        releaseKey = true;
    }

    std::vector<Product*> Belt() const {
        std::vector<Product*> belt;
        for (Product* product : scene.FindAllActive<Product>()) {
            if (product->IsOnline()) {
                belt.push_back(product);
            }
        }
        return belt;
    }

    // Every product laid on the belt counts once, at its catalogue price.
    void CountBelt() {
        for (Product* product : Belt()) {
            const bool known =
                std::any_of(counted.begin(), counted.end(),
                            [&](const Handle<Product>& seen) { return seen.Get() == product; });
            if (!known && product->ProductSO() != nullptr) {
                counted.emplace_back(*product);
                saleCents += SaleCents(*product->ProductSO());
            }
        }
        std::erase_if(counted, [](const Handle<Product>& seen) { return !seen; });
    }

    void Serve(CashMachine& till) {
        const Camera& camera = RegisterCamera();
        std::vector<Product*> belt = Belt();
        if (!belt.empty()) {
            // Nearest first: nothing stands in front of it.
            const Vector3 eye = camera.Owner().Position();
            Product* next = *std::min_element(belt.begin(), belt.end(), [&](auto* a, auto* b) {
                return glm::distance(a->Owner().Position(), eye) <
                       glm::distance(b->Owner().Position(), eye);
            });
            const auto* trigger = next->Owner().GetComponent<Collider>();
            const Vector3 top = next->Owner().TransformPoint(
                trigger->Center() + Vector3{0.0f, trigger->Size().y * 0.4f, 0.0f});
            Click(ScreenPointOf(scene, camera, top));
            return;
        }
        const auto* paying = dynamic_cast<const Customer*>(till.Customer());
        if (paying != nullptr && paying->MoneyObject() != nullptr && till.ReceivedMoney() <= 0.0f) {
            Click(ScreenPointOf(scene, camera, paying->MoneyObject()->Position()));
            return;
        }
        ChangeUI& panel = *UIManager::Instance(scene)->GamePanel()->ChangeUI.Get();
        if (till.ReceivedMoney() > 0.0f) {
            const long due = WholeCents(till.Change());
            const long given = WholeCents(till.GivingChange());
            if (given < due) {
                const ChangeMoneyButton* best = nullptr;
                for (const Handle<ChangeMoneyButton>& button : panel.ChangeMoneyButtons()) {
                    const long value = WholeCents(button->Denomination()->moneyAmount);
                    if (value <= due - given &&
                        (best == nullptr ||
                         value > WholeCents(best->Denomination()->moneyAmount))) {
                        best = button.Get();
                    }
                }
                ASSERT_NE(best, nullptr) << "no denomination fits " << (due - given) << " cents";
                Click(best->Owner());
                return;
            }
            Click(panel.ConfirmButton()->Owner());
            return;
        }
        if (breakDue && till.Customer() == nullptr) {
            breakDue = false;
            Click(UIManager::Instance(scene)->GamePanel()->LeaveCheckOutButton->Owner());
            backAt = scene.GetClock().Time() + settings.breakSeconds;
            ++breaks;
        }
    }

    // The till booked a sale: it is the products counted since the last one.
    void Booked(const CashMachine& till) {
        booked = till.ClientNum();
        ++sales;
        expectedCents += saleCents;
        saleCents = 0;
        breakDue = settings.salesBeforeBreak > 0 && sales % settings.salesBeforeBreak == 0;
    }

    Scene& scene;
    Input& input;
    Settings settings;
    bool releaseMouse = false;
    bool releaseKey = false;
    bool walking = false;
    bool breakDue = false;
    int booked = 0;
    double backAt = 0.0;
    int sales = 0;
    int breaks = 0;
    long saleCents = 0;  // the sale under way
    long expectedCents = 0;
    std::vector<Handle<Product>> counted;
};

}  // namespace aisle::testing
