#pragma once

// The shipped store played headless, with what serving a customer takes: frames run until
// something holds, the products on the belt, and a sale served through the game's own calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "checkout/CashMachine.h"
#include "checkout/ChangeMoneyButton.h"
#include "checkout/ChangeMoneySO.h"
#include "checkout/ChangeUI.h"
#include "content/PlayedStoreFixture.h"
#include "customers/Customer.h"
#include "customers/CustomerPickMoneyTrigger.h"
#include "platform/ui/UIButtonControl.h"
#include "store/Product.h"
#include "store/Supermarket.h"
#include "ui/GamePanel.h"
#include "ui/UIManager.h"

namespace aisle::testing {

class ServingFixture : public PlayedStoreFixture {
protected:
    Supermarket& Store() const { return *Supermarket::Instance(*scene); }
    CashMachine& Checkout() const { return *Store().CashMachine(); }
    GamePanel& Hud() const { return *UIManager::Instance(*scene)->GamePanel(); }

    // Runs 1/60 s frames until `done` holds or the game time runs out.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }

    // Serves the customer at the register through the game's own calls: every product scanned,
    // the money taken, the change counted out largest note first and confirmed.
    void ServeFront() {
        for (Product* product : BeltProducts()) {
            product->Interact();
        }
        Frames(40);
        Shopper* front = Checkout().Customer();
        ASSERT_NE(front, nullptr);
        front->Owner().GetComponentInChildren<CustomerPickMoneyTrigger>()->Interact();
        std::vector<Handle<ChangeMoneyButton>> buttons = Hud().ChangeUI->ChangeMoneyButtons();
        std::reverse(buttons.begin(), buttons.end());
        for (const Handle<ChangeMoneyButton>& button : buttons) {
            while (Checkout().GivingChange() + button->Denomination()->moneyAmount <=
                   Checkout().Change() + 0.001f) {
                button->Tap();
            }
        }
        ASSERT_TRUE(scene->FindByName("Confirm Button")->GetComponent<UIButtonControl>()->Click());
    }

    std::vector<Product*> BeltProducts() const {
        std::vector<Product*> belt;
        for (Product* product : scene->FindAllActive<Product>()) {
            if (product->IsOnline()) {
                belt.push_back(product);
            }
        }
        return belt;
    }
};

}  // namespace aisle::testing
