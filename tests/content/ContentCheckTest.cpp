// The content check on the shipped data and on data broken the ways an edit breaks it: each
// problem is one error line naming the asset at fault, and the scene checked is left untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "content/AssetKinds.h"
#include "content/ContentCheck.h"
#include "content/ProductCatalogue.h"
#include "content/Templates.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TemplateRegistry.h"
#include "store/ProductSO.h"

namespace aisle {
namespace {

class ContentCheckTest : public ::testing::Test {
protected:
    std::shared_ptr<AssetRegistry> assets = std::make_shared<AssetRegistry>();
    std::shared_ptr<TemplateRegistry> templates = std::make_shared<TemplateRegistry>();
    Scene scene;

    void SetUp() override {
        AssetKinds::RegisterAll(*assets);
        ASSERT_TRUE(assets->LoadAll(std::filesystem::path(AISLE_ASSETS_DIR) / "Data").Ok());
        Templates::RegisterAll(*templates);
        scene.SetService(assets);
        scene.SetService(templates);
    }

    // Puts a changed copy of a shipped product in the registry in its place.
    void Edit(const char* id, const std::function<void(ProductSO&)>& change) {
        auto copy = std::make_shared<ProductSO>(*assets->Find<ProductSO>(ProductSO::kKind, id));
        change(*copy);
        assets->Add(ProductSO::kKind, id, copy);
    }

    int Check(const std::vector<const ProductSO*>& catalogue) {
        return ContentCheck::Run(scene, catalogue, Templates::kShelvingUnit);
    }
};

TEST_F(ContentCheckTest, TheShippedContentPassesAndTheSceneIsLeftAsItWas) {
    ScopedLogCapture log;
    EXPECT_EQ(Check(ProductCatalogue::Load(*assets)), 0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 0);
    EXPECT_EQ(scene.RootCount(), 0u);
}

struct Broken {
    const char* name;
    const char* id;  // the asset every error line must name
    std::function<void(ProductSO&)> change;
    const char* says;  // what one of the lines says about it
};

void PrintTo(const Broken& broken, std::ostream* out) {
    *out << broken.name;
}

class ContentCheckBrokenTest : public ContentCheckTest,
                               public ::testing::WithParamInterface<Broken> {};

TEST_P(ContentCheckBrokenTest, EachProblemIsAnErrorNamingTheAsset) {
    const Broken& broken = GetParam();
    Edit(broken.id, broken.change);
    ScopedLogCapture log;
    const int problems = Check(ProductCatalogue::Load(*assets));
    EXPECT_GE(problems, 1);
    EXPECT_EQ(log.Sink().Count(LogLevel::Error), problems);
    EXPECT_TRUE(log.Sink().Contains(broken.says));
    const std::string named = "'" + std::string(broken.id) + "'";
    for (const auto& line : log.Sink().Lines()) {
        EXPECT_NE(line.text.find(named), std::string::npos) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ContentCheckBrokenTest,
    ::testing::Values(
        Broken{"BoxCountOffItsBox", "flour", [](ProductSO& p) { p.BoxProductsAmount = 14; },
               "holds 12 products, not its BoxProductsAmount 14"},
        Broken{"BoxOfAnotherProduct", "sugar", [](ProductSO& p) { p.BoxPrefab = "Flour Box"; },
               "is a box of 'flour'"},
        Broken{"MissingBoxTemplate", "juice", [](ProductSO& p) { p.BoxPrefab = "Juice Crate"; },
               "there is no box template 'Juice Crate'"},
        Broken{"ProductTemplateOfAnotherType", "milk",
               [](ProductSO& p) { p.ProductPrefab = "Coffee"; }, "makes a product of 'coffee'"},
        Broken{"NoProductTemplate", "pasta", [](ProductSO& p) { p.ProductPrefab = ""; },
               "there is no product template ''"},
        Broken{"TemplateThatIsNoProduct", "coffee",
               [](ProductSO& p) { p.ProductPrefab = Templates::kWoodenCrate; },
               "makes no Product on its root"}),
    [](const ::testing::TestParamInfo<Broken>& edit) { return edit.param.name; });

// A product added to the data without its place in the catalogue can never be stocked; one added
// to the catalogue without slots in the unit can never be placed.
TEST_F(ContentCheckTest, AProductTheCatalogueOrTheShelvesLackIsNamed) {
    auto tea = std::make_shared<ProductSO>(*assets->Find<ProductSO>(ProductSO::kKind, "coffee"));
    assets->Add(ProductSO::kKind, "tea", tea);
    {
        ScopedLogCapture log;
        EXPECT_EQ(Check(ProductCatalogue::Load(*assets)), 1);
        EXPECT_TRUE(log.Sink().Contains("ProductSO 'tea' is not in the catalogue"));
    }
    {
        // Listed in the catalogue, its templates (coffee's) make coffee, and no place has slots.
        std::vector<const ProductSO*> catalogue = ProductCatalogue::Load(*assets);
        catalogue.push_back(tea.get());
        ScopedLogCapture log;
        EXPECT_GE(Check(catalogue), 2);
        EXPECT_TRUE(log.Sink().Contains("ProductSO 'tea' has no slot group in 12 of the 12"));
        for (const auto& line : log.Sink().Lines()) {
            EXPECT_NE(line.text.find("'tea'"), std::string::npos) << line.text;
        }
    }
}

}  // namespace
}  // namespace aisle
