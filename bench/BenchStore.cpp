/*
 * Assembles a store scene without a window and steps it by a fixed 1/60 s, so game time follows
 * the number of frames and not the speed of the machine. The registries are filled first and
 * handed over as services before the store is built.
 */
#include "BenchStore.h"

#include "content/AssetKinds.h"
#include "content/StoreScene.h"
#include "content/Templates.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/services/SaveStore.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace

BenchStore::BenchStore(Data data) : input(std::make_shared<aisle::Input>()) {
    // A benchmark's figures are its output; the game's log lines would bury them.
    aisle::Log::SetTerminalEnabled(false);
    auto templates = std::make_shared<aisle::TemplateRegistry>();
    auto assets = std::make_shared<aisle::AssetRegistry>();
    aisle::Templates::RegisterAll(*templates);
    aisle::AssetKinds::RegisterAll(*assets);
    // With TemplatesOnly the registry still becomes a service, but nothing is loaded from the Data
    // folder.
    if (data == Data::Shipped) {
        assets->LoadAll(aisle::AssetsRoot() / "Data");
    }
    scene.SetService(input);
    scene.SetService(assets);
    scene.SetService(templates);
    scene.SetService(std::make_shared<aisle::SaveStore>());  // in memory
    aisle::StoreScene::Build(scene);
}

void BenchStore::Frame(const std::function<void()>& draw) {
    input->BeginFrame();
    scene.RunFrame(kFrameSeconds, draw);
}
