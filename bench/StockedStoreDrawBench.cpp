// What a windowed frame of a fully stocked store costs: 4,000 products on shelf rows, drawn with
// the store and its UI and swapped to the screen, as the frame loop does it. Without a display it
// starts its own virtual one (Xvfb, whose OpenGL is Mesa's software renderer, as the screenshot
// tests see it).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/AssetKinds.h"
#include "content/StoreScene.h"
#include "content/Templates.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/ui/UiRenderer.h"

namespace {

constexpr int kProducts = 4000;
constexpr int kFrames = 300;

// A display for the benchmark's window: the one the terminal has, else an Xvfb of its own,
// which is stopped when the program ends (and by the kernel, should the program die first).
class VirtualDisplay {
public:
    // True when a display is there to open a window on; otherwise `problem` says why not.
    static bool Ensure(std::string& problem) {
        static VirtualDisplay display;
        problem = display.problem;
        return display.problem.empty();
    }

    ~VirtualDisplay() {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

private:
    VirtualDisplay() {
        if (const char* existing = std::getenv("DISPLAY"); existing != nullptr && *existing) {
            return;
        }
        std::array<int, 2> ready{};
        if (pipe(ready.data()) != 0) {
            problem = "no DISPLAY, and no pipe to start Xvfb with";
            return;
        }
        server = fork();
        if (server == 0) {
            // Xvfb picks a free display number itself and writes it to this pipe once it
            // accepts connections.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(ready[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        if (server < 0) {
            close(ready[0]);
            problem = "no DISPLAY, and Xvfb cannot be started (fork failed)";
            return;
        }
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(ready[0]);
        if (number.empty()) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
            server = -1;
            problem = "no DISPLAY, and Xvfb did not start (is it installed?)";
            return;
        }
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }

    pid_t server = -1;
    std::string problem;
};

// Rows of products on shelf levels down the store, in front of the player's view: small boxes of
// a few sizes and colours, as a stocked store shows them.
void StockShelves(aisle::Scene& scene) {
    const std::array<aisle::Color, 6> colours{
        aisle::Color::FromBytes(200, 60, 50),   aisle::Color::FromBytes(240, 200, 70),
        aisle::Color::FromBytes(70, 140, 210),  aisle::Color::FromBytes(90, 170, 90),
        aisle::Color::FromBytes(235, 235, 225), aisle::Color::FromBytes(150, 90, 170)};
    aisle::GameObject& stock = scene.CreateObject("Stock");
    constexpr int kRows = 10, kLevels = 5, kAlong = kProducts / (kRows * kLevels);
    for (int i = 0; i < kProducts; ++i) {
        const int row = i / (kLevels * kAlong), level = (i / kAlong) % kLevels, k = i % kAlong;
        aisle::GameObject& product = scene.CreateObject("Product", &stock);
        const float size = 0.1f + 0.025f * static_cast<float>(i % 5);
        product.SetLocalScale({size, size * 1.2f, size});
        product.SetLocalPosition({-5.5f + 0.14f * static_cast<float>(k),
                                  0.15f + 0.4f * static_cast<float>(level) + size * 0.6f,
                                  -3.5f + 1.2f * static_cast<float>(row)});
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

    auto templates = std::make_shared<aisle::TemplateRegistry>();
    auto assets = std::make_shared<aisle::AssetRegistry>();
    aisle::Templates::RegisterAll(*templates);
    aisle::AssetKinds::RegisterAll(*assets);
    assets->LoadAll(aisle::AssetsRoot() / "Data");
    auto input = std::make_shared<aisle::Input>();
    aisle::Scene scene;
    scene.SetService(input);
    scene.SetService(assets);
    scene.SetService(templates);
    aisle::StoreScene::Build(scene);
    StockShelves(scene);

    auto frame = [&] {
        input->BeginFrame();
        scene.Service<aisle::Screen>().SetSize(window->Width(), window->Height());
        scene.RunFrame(1.0f / 60.0f, [&] {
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
