#pragma once

// The store as the game builds it, headless, from the shipped data, with the log watched from
// before the first object is made; `Reopen` closes it and opens it again on the same save, as the
// next run of the game does.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "content/AssetKinds.h"
#include "content/StoreScene.h"
#include "content/Templates.h"
#include "localization/LocalizationManager.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/input/Input.h"
#include "platform/services/SaveStore.h"
#include "platform/services/TextResources.h"

namespace aisle::testing {

class StoreFixture : public ::testing::Test {
protected:
    std::shared_ptr<Input> input = std::make_shared<Input>();
    std::shared_ptr<AssetRegistry> assets = std::make_shared<AssetRegistry>();
    std::shared_ptr<TemplateRegistry> templates = std::make_shared<TemplateRegistry>();
    ScopedLogCapture log;
    std::unique_ptr<Scene> scene;

    void SetUp() override {
        AssetKinds::RegisterAll(*assets);
        ASSERT_TRUE(assets->LoadAll(std::filesystem::path(AISLE_ASSETS_DIR) / "Data").Ok());
        Templates::RegisterAll(*templates);
        Open(std::make_shared<SaveStore>());
    }

    void Reopen() {
        std::shared_ptr<SaveStore> save = scene->SharedService<SaveStore>();
        scene.reset();
        Open(std::move(save));
    }

private:
    void Open(std::shared_ptr<SaveStore> save) {
        scene = std::make_unique<Scene>();
        scene->SetService(input);
        scene->SetService(assets);
        scene->SetService(templates);
        scene->SetService(std::move(save));
        scene->SetService(std::make_shared<TextResources>(AISLE_ASSETS_DIR));
        StoreScene::Build(*scene);
    }
};

}  // namespace aisle::testing
