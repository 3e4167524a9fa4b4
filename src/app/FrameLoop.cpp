#include "app/FrameLoop.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "content/AdsContent.h"
#include "content/AssetKinds.h"
#include "content/StoreScene.h"
#include "content/Templates.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/OpenAlAudioDevice.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/input/SdlInputBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Preferences.h"
#include "platform/services/SaveFolderLock.h"
#include "platform/services/SaveStore.h"
#include "platform/services/SdlUrlOpener.h"
#include "platform/services/TextResources.h"
#include "platform/ui/UiRenderer.h"

namespace aisle {
namespace {

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
    interrupted = 1;
}

std::filesystem::path DefaultSaveDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return std::filesystem::path(data) / "aisle";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "aisle";
    }
    return std::filesystem::current_path() / "aisle-data";
}

}  // namespace

int FrameLoop::Run(const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    Log::SetLevel(options.logLevel);
    if (options.headless && !options.screenshotFile.empty()) {
        std::fputs("aisle: --screenshot needs a window; drop --headless\n", stderr);
        return 2;
    }

    // Input: a script when one is given (always in headless runs), else the window's devices. A
    // script that cannot be read is a bad option, refused before anything is set up.
    std::unique_ptr<InputBackend> inputBackend;
    if (!options.inputFile.empty()) {
        std::string error;
        inputBackend = ScriptedInputBackend::Load(options.inputFile, error);
        if (!inputBackend) {
            std::fprintf(stderr, "aisle: %s\n", error.c_str());
            return 2;
        }
    } else if (options.headless) {
        std::string unused;
        inputBackend = ScriptedInputBackend::Parse("", "", unused);
    }

    const std::filesystem::path saveDir =
        options.saveDir.empty() ? DefaultSaveDir() : std::filesystem::path(options.saveDir);
    std::error_code ec;
    std::filesystem::create_directories(saveDir, ec);
    if (ec) {
        std::fprintf(stderr, "aisle: cannot create the save folder %s: %s\n",
                     saveDir.string().c_str(), ec.message().c_str());
        return 1;
    }
    // One game on one save folder: a second would write over the first's money and stock. Taken
    // before the log file opens, so the second game leaves the first's log alone too.
    auto folderLock = std::make_unique<SaveFolderLock>(saveDir);
    if (folderLock->InUse()) {
        std::fprintf(stderr, "aisle: the save folder %s is in use by another game\n",
                     saveDir.string().c_str());
        return 2;
    }
    if (!Log::OpenFile((saveDir / "aisle.log").string())) {
        Log::Warning("The log file in {} cannot be written; logging to the terminal only",
                     saveDir.string());
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<UiRenderer>
        uiRenderer;  // none when the UI cannot be drawn; the store still can
    if (!options.headless) {
        std::string error;
        window = Window::Open("Aisle Nine", 1280, 720, error);
        if (!window) {
            std::fprintf(stderr,
                         "aisle: no display found (%s); run with --headless to play without a "
                         "window\n",
                         error.c_str());
            return 1;
        }
        renderer = Renderer::Create(error);
        if (!renderer) {
            std::fprintf(stderr, "aisle: cannot draw: %s\n", error.c_str());
            return 1;
        }
        std::string uiError;
        uiRenderer = UiRenderer::Create(uiError);
        if (uiRenderer) {
            uiRenderer->SetSpriteFolder((AssetsRoot() / "Sprites").string());
        } else {
            Log::Error("The UI cannot be drawn: {}", uiError);
        }
        if (!inputBackend) {
            inputBackend = std::make_unique<SdlInputBackend>(*window);
        }
    }

    // The services with a real back end or the run's settings are set here, before anything asks
    // for them; every other is made from its headless default at its first use. No service makes
    // another on the side: the touch kit, which is also the scene's TouchControls, is installed by
    // the content that places the controls.
    Scene scene(options.seed);
    auto input = std::make_shared<Input>();
    scene.SetService(input);
    auto application = std::make_shared<Application>();
    application->SetEditor(options.editor);
    scene.SetService(application);
    auto assets = std::make_shared<AssetRegistry>();
    AssetKinds::RegisterAll(*assets);
    const auto report = assets->LoadAll(AssetsRoot() / "Data");
    Log::Info("Loaded {} data assets{}", report.loaded,
              report.Ok() ? "" : ", some with errors (see above)");
    scene.SetService(assets);
    auto templates = std::make_shared<TemplateRegistry>();
    Templates::RegisterAll(*templates);
    scene.SetService(templates);

    scene.SetService(std::make_shared<Preferences>(Preferences::DefaultPath()));
    scene.SetService(std::make_shared<Analytics>(saveDir));
    scene.SetService(std::make_shared<SaveStore>(saveDir, std::move(folderLock)));
    scene.SetService(std::make_shared<TextResources>(AssetsRoot()));
    scene.SetService(std::make_shared<AudioClips>(AssetsRoot() / "Audio"));
    // Headless there is no screen to show an ad on: that network never fills, so every request
    // finds no ad, and a script plays as it was recorded.
    scene.SetService(std::make_shared<AdNetwork>(
        scene, window ? AdsContent::NetworkSettings() : AdNetwork::Settings{}));
    if (window) {
        scene.SetService<UrlOpener>(std::make_shared<SdlUrlOpener>());
        // Headless runs keep the client that reaches 127.0.0.1 alone.
        scene.SetService(
            std::make_shared<HttpClient>(HttpClient::Settings{.networkAllowed = true}));
        // Headless runs keep the silent device, which never opens a sound card.
        scene.SetService<AudioDevice>(OpenAlAudioDevice::Create(scene));
    }
    StoreScene::Build(scene);
    Log::Info("The store is open ({})", options.headless ? "headless" : "in a window");

    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frame = 0;
    bool screenshotTaken = false;
    while (true) {
        inputBackend->Poll(*input);
        const bool lastFrame = interrupted != 0 || inputBackend->QuitRequested() ||
                               (options.frames && frame + 1 >= *options.frames);

        float seconds = kHeadlessFrameTime;
        if (window) {
            const auto now = Clock::now();
            // A script says what happens at which frame, and a screenshot what is on screen at
            // a frame: both play in frames of the headless length in a window too, so a walk
            // ends where it ends headless and the picture shows the same moment, however slowly
            // the frames are drawn.
            if (options.inputFile.empty() && options.screenshotFile.empty()) {
                seconds = std::chrono::duration<float>(now - last).count();
            }
            last = now;
        }
        if (window) {
            // Before the frame, so that this frame's touches are tested against this size.
            scene.Service<Screen>().SetSize(window->Width(), window->Height());
            scene.RunFrame(seconds, [&] {
                renderer->Draw(scene, window->Width(), window->Height());
                if (uiRenderer) {
                    uiRenderer->Draw(scene, window->Width(), window->Height());
                } else {
                    scene.DrawOverlay();
                }
                if (lastFrame && !options.screenshotFile.empty()) {
                    std::string error;
                    screenshotTaken = renderer->SaveScreenshot(
                        options.screenshotFile, window->Width(), window->Height(), error);
                    if (!screenshotTaken) {
                        Log::Error("The screenshot was not written: {}", error);
                    }
                }
            });
            window->Swap();
            if (frame == 0) {
                // How long a player looks at an empty screen; the first-frame benchmark reads it.
                Log::Info("First frame presented {:.3f} s after start",
                          std::chrono::duration<double>(Clock::now() - started).count());
            }
            const int target = application->TargetFrameRate();
            if (target > 0) {
                const auto due = last + std::chrono::duration<double>(1.0 / target);
                std::this_thread::sleep_until(due);
            }
        } else {
            scene.RunFrame(seconds);
        }
        ++frame;
        if (lastFrame) {
            break;
        }
    }
    Log::Info("The store closes after {} frames", frame);
    if (!options.screenshotFile.empty() && !screenshotTaken) {
        return 1;
    }
    return 0;
}

}  // namespace aisle
