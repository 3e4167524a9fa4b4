// What a windowed frame of a fully stocked store costs: 4,000 products on shelf rows, drawn with
// the store and its UI and swapped to the screen, as the frame loop does it. Without a display it
// starts its own virtual one.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "BenchStore.h"
#include "ProductRows.h"
#include "VirtualDisplay.h"
#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/ui/UiRenderer.h"

namespace {

constexpr int kProducts = 4000;
constexpr int kFrames = 300;

// Rows of products on shelf levels down the store, in front of the player's view: small boxes of
// a few sizes and colours, as a stocked store shows them.
void StockShelves(aisle::Scene& scene) {
    const std::array<aisle::Color, 6> colours{
        aisle::Color::FromBytes(200, 60, 50),   aisle::Color::FromBytes(240, 200, 70),
        aisle::Color::FromBytes(70, 140, 210),  aisle::Color::FromBytes(90, 170, 90),
        aisle::Color::FromBytes(235, 235, 225), aisle::Color::FromBytes(150, 90, 170)};
    aisle::GameObject& stock = scene.CreateObject("Stock");
    constexpr int kRows = 10, kLevels = 5;
    const ProductRows rows({-5.5f, 0.15f, -3.5f}, {0.14f, 0.4f, 1.2f},
                           kProducts / (kRows * kLevels), kLevels);
    for (int i = 0; i < kProducts; ++i) {
        aisle::GameObject& product = scene.CreateObject("Product", &stock);
        const float size = 0.1f + 0.025f * static_cast<float>(i % 5);
        product.SetLocalScale({size, size * 1.2f, size});
        // Each box stands on its level, whatever its height.
        product.SetLocalPosition(rows.Place(i) + aisle::Vector3(0.0f, size * 0.6f, 0.0f));
        product.AddComponent<aisle::MeshRenderer>(aisle::Primitive::Box,
                                                  colours[static_cast<std::size_t>(i / 7) % 6]);
    }
}

void StockedStoreDraw(benchmark::State& state) {
    aisle::Log::SetTerminalEnabled(false);
    std::string error;
    if (!VirtualDisplay::Ensure(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto window = aisle::Window::Open("Aisle Nine bench", 1280, 720, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    auto renderer = aisle::Renderer::Create(error);
    if (!renderer) {
        state.SkipWithError(("cannot draw: " + error).c_str());
        return;
    }
    auto uiRenderer = aisle::UiRenderer::Create(error);
    if (uiRenderer) {
        uiRenderer->SetSpriteFolder((aisle::AssetsRoot() / "Sprites").string());
    }
    // Made after the window and renderers, as the game makes it, so that it goes before them.
    BenchStore store(BenchStore::Data::Shipped);
    aisle::Scene& scene = store.GetScene();
    StockShelves(scene);

    auto frame = [&] {
        scene.Service<aisle::Screen>().SetSize(window->Width(), window->Height());
        store.Frame([&] {
            renderer->Draw(scene, window->Width(), window->Height());
            if (uiRenderer) {
                uiRenderer->Draw(scene, window->Width(), window->Height());
            } else {
                scene.DrawOverlay();
            }
        });
        // The swap waits for the picture, so the drawing's own cost counts, not just the calls.
        window->Swap();
    };
    // The first frames compile shaders and fill caches.
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    for (auto _ : state) {
        frame();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(StockedStoreDraw)->Iterations(kFrames)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
