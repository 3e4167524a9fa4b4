#pragma once

// A small scene for the tutorial's tests, made in code: the UI manager with a tutorial panel of
// eighteen hidden hints, analytics in memory, a bare checkout behind a store, and whatever steps
// a test adds on objects of their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "checkout/CashMachine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsFixtures.h"
#include "platform/services/Analytics.h"
#include "platform/services/SaveStore.h"
#include "platform/ui/TextLabel.h"
#include "services/AnalyticManager.h"
#include "store/Supermarket.h"
#include "support/Counts.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPanel.h"
#include "tutorial/TutorialStep.h"
#include "ui/UIManager.h"

namespace aisle::testing {

// A step that is over as soon as it begins, as the register step is for a player already
// serving.
class EndsAtOnceStep : public TutorialStep {
public:
    void StartStep() override {
        isActive = true;
        Report("ends_at_once_start");
        EndStep();
    }
};

// A plain step that reports its start under its object's name.
class NamedStep : public TutorialStep {
public:
    void StartStep() override {
        isActive = true;
        Report(Owner().Name().c_str());
    }
};

class TutorialFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    ScopedLogCapture log;
    Scene scene;
    TutorialPanel* panel = nullptr;
    CashMachine* checkout = nullptr;
    Supermarket* store = nullptr;

    TutorialFixture() {
        // The steps are driven by calls, not by a player walking the store.
        ExpectLeftOut(log, "Player");
        // A store of no shelving units on the floor its walkways are made on.
        auto save = std::make_shared<SaveStore>();
        save->SaveRecords(Supermarket::kDefaultLayoutKey, nlohmann::ordered_json::array());
        scene.SetService(save);
        AddBlock(scene, "Floor", {0.0f, -0.05f, 0.0f}, {20.0f, 0.1f, 20.0f});
        scene.CreateObject("AnalyticManager").AddComponent<AnalyticManager>();
        GameObject& panelObject = scene.CreateObject("Tutorial Panel");
        panel = &panelObject.AddComponent<TutorialPanel>();
        Handle<TutorialStepUI>* hints[] = {
            &panel->LookAround,         &panel->MoveAround,       &panel->ComeToComputer,
            &panel->AimToComputer,      &panel->InteractComputer, &panel->TapMarketButton,
            &panel->TapProductButton,   &panel->TapBackButton,    &panel->TapCloseButton,
            &panel->GoInsideAndTakeBox, &panel->WaitCustomer,     &panel->StandBehindCashRegister,
            &panel->TapOnProducts,      &panel->TapOnMoney,       &panel->GiveChange,
            &panel->LeaveCashregister,  &panel->TutorialComplete,
        };
        for (Handle<TutorialStepUI>* hint : hints) {
            GameObject& object = scene.CreateObject("Hint", &panelObject);
            *hint = Handle<TutorialStepUI>(object.AddComponent<TutorialStepUI>());
            object.SetActive(false);
        }
        GameObject& counterHint = scene.CreateObject("Counter Hint", &panelObject);
        GameObject& counter = scene.CreateObject("Counter", &counterHint);
        counterLabel = &counter.AddComponent<TextLabel>("0/12");
        panel->PlaceProductsOnShelves = Handle<PlaceProductOnShelvesTutrorialStepUI>(
            counterHint.AddComponent<PlaceProductOnShelvesTutrorialStepUI>(
                Handle<TextLabel>(*counterLabel)));
        counterHint.SetActive(false);
        panelObject.SetActive(false);
        scene.CreateObject("UIManager")
            .AddComponent<UIManager>(
                UIManager::Settings{.tutorialPanel = Handle<TutorialPanel>(*panel)});
        checkout = &scene.CreateObject("Checkout").AddComponent<CashMachine>();
        store = &scene.CreateObject("Supermarket")
                     .AddComponent<Supermarket>(
                         Supermarket::Settings{.cashMachine = Handle<CashMachine>(*checkout)});
    }

    template <typename Step, typename... Args>
    Step& AddStep(const std::string& name, Args&&... args) {
        return scene.CreateObject(name).AddComponent<Step>(std::forward<Args>(args)...);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.RunFrame(kFrame);
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const AnalyticsReport& report : scene.Service<Analytics>().Recorded()) {
            names.push_back(report.name);
        }
        return names;
    }

    static bool Shown(const Handle<TutorialStepUI>& hint) {
        return hint.Get() != nullptr && hint.Get()->Owner().ActiveSelf();
    }

    TextLabel* counterLabel = nullptr;
};

}  // namespace aisle::testing
