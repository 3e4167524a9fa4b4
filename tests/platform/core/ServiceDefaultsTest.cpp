/*
 * Checks that a scene's services come into being one at a time: making one must not bring another
 * listed one with it. A type list is expanded twice, the outer pass choosing the service to make
 * and the inner pass asking a fresh scene which of the other listed types it now holds. The last
 * test plays a frame with a mouse press and checks that handling it creates neither UI nor
 * physics.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/animation/TweenSystem.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/pointer/PointerRouter.h"
#include "platform/render/Camera.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Screen.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/Locale.h"
#include "platform/services/Preferences.h"
#include "platform/services/SaveStore.h"
#include "platform/services/TextResources.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/UISystem.h"

namespace aisle {
namespace {

// An empty tag whose only content is its type list, so a function taking it by value can deduce
// the whole pack.
template <typename... T>
struct Services {};

// Every engine service a scene can make on first use.
using EngineServices =
    Services<PhysicsWorld, UISystem, PointerRouter, AudioDevice, AudioClips, AudioMixer, Overlay,
             Screen, Input, TouchControls, Locale, Preferences, TextResources, Analytics, UrlOpener,
             Application, AssetRegistry, TemplateRegistry, RenderRegistry, SaveStore, TweenSystem,
             NavMesh>;

// The services other than `Made` that the scene holds after Made's first use.
template <typename Made, typename... T>
std::vector<std::string> MadeAlongside(Services<T...>) {
    Scene scene;
    scene.Service<Made>();
    // The lookup below has to be FindService, because Service would make each type it asked about.
    std::vector<std::string> others;
    ((std::is_same_v<T, Made> || scene.FindService<T>() == nullptr
          ? void()
          : others.push_back(typeid(T).name())),
     ...);
    return others;
}

// Made is named by the caller and All is deduced. On failure the names of the extra services are
// printed beside Made's.
template <typename Made, typename All>
void ExpectMadeAlone(All all) {
    EXPECT_EQ(MadeAlongside<Made>(all), std::vector<std::string>{}) << typeid(Made).name();
}

// With 22 types listed, this runs 22 scenes and looks up 21 other types in each.
template <typename... T>
void ExpectEachMadeAlone(Services<T...> all) {
    (ExpectMadeAlone<T>(all), ...);
}

TEST(ServiceDefaults, MakingOneServiceMakesNoOther) {
    ScopedLogCapture log;
    // The pass below makes a SaveStore in a scene where none was registered, which logs this
    // error, so it is announced first.
    log.Sink().Expect("The scene has no SaveStore registered", LogLevel::Error);
    ExpectEachMadeAlone(EngineServices{});
}

TEST(ServiceDefaults, APressOnASceneWithoutUiOrPhysicsMakesNeither) {
    Scene scene;
    auto& input = scene.Service<Input>();
    scene.Service<PointerRouter>();
    scene.CreateObject("eye").AddComponent<Camera>();
    input.BeginFrame();
    input.PressMouseButton(MouseButton::Left);
    scene.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(scene.FindService<UISystem>(), nullptr);
    EXPECT_EQ(scene.FindService<PhysicsWorld>(), nullptr);
}

}  // namespace
}  // namespace aisle
