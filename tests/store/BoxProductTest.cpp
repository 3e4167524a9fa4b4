/*
 * Checks the order in which a Box gives up its products, the prices a ProductSO derives for a full
 * box and for one unit, and when Product::Interact counts as a scan. The box and scan tests need
 * the fixture's scene and product assets, so both call Start() first. The price test needs no
 * scene and fills a bare ProductSO for each row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "store/StoreModelFixture.h"

namespace aisle {
namespace {

using testing::SamePose;
using testing::StoreModelFixture;

class BoxProductTest : public StoreModelFixture {};

TEST_F(BoxProductTest, ABoxHandsOutItsProductsFirstToLastThenNothing) {
    Start();
    Box& box = MakeBox(*productC, 3);
    // The children are noted before any is handed out: PlaceProduct moves a product under the
    // point, so later child indices would no longer give the original order.
    std::vector<Product*> inside;
    for (std::size_t i = 0; i < 3; ++i) {
        inside.push_back(box.Owner().Child(i).GetComponent<Product>());
    }
    GameObject& point = scene->CreateObject("Point");
    // Turned and away from the origin, so a product that is only reparented and left at an
    // identity pose fails SamePose.
    point.SetPose({1.0f, 1.0f, 1.0f}, EulerDegrees(0.0f, 25.0f, 0.0f));
    EXPECT_EQ(box.ProductsAmount(), 3);
    for (int i = 0; i < 3; ++i) {
        Product* product = box.PlaceProduct(point);
        EXPECT_EQ(product, inside[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(product->Owner().Parent(), &point);
        EXPECT_TRUE(SamePose(product->Owner(), point));
        EXPECT_EQ(box.ProductsAmount(), 2 - i);
    }
    EXPECT_EQ(box.PlaceProduct(point), nullptr);
    EXPECT_EQ(Logged("Коробка пуста"), 1);
    EXPECT_EQ(box.ProductsAmount(), 0);
}

TEST(ProductSOTest, PricesOfABoxAndOfOneUnitSold) {
    struct Case {
        float price;
        int amount;
        float multiplier;
        std::int64_t box;  // cents
        float customer;
    };
    const Case cases[] = {
        {1.5f, 12, 1.5f, 1800, 2.25f},
        {2.0f, 6, 1.25f, 1200, 2.5f},
        {0.5f, 0, 2.0f, 0, 1.0f},
        // The unit cost to the cent, times the count: 1.1f x 12 as floats is 13.200001.
        {1.1f, 12, 1.3f, 1320, 1.1f * 1.3f},
        {0.8f, 24, 1.5f, 1920, 0.8f * 1.5f},
    };
    for (const Case& c : cases) {
        ProductSO type;
        type.ProductPrice = c.price;
        type.BoxProductsAmount = c.amount;
        type.profitMultiplier = c.multiplier;
        // The box price is whole cents (1.5 x 12 gives 1800), the customer's price is an unrounded
        // float in dollars. EXPECT_EQ compares floats exactly, hence products such as 1.1f * 1.3f
        // in the table.
        EXPECT_EQ(type.GetBoxPrice(), c.box) << c.price << " x " << c.amount;
        EXPECT_EQ(type.GetPriceForCustomer(), c.customer) << c.price << " x " << c.multiplier;
    }
}

// Using a product scans it only when it lies on the belt and has not been scanned yet; a scan
// takes it off the belt.
TEST_F(BoxProductTest, UsingAProductScansItOnlyOnTheBeltAndOnce) {
    Start();
    struct Case {
        const char* what;
        bool onBelt;
        bool scannedBefore;
        bool scanned;
        bool onBeltAfter;
    };
    const Case cases[] = {
        {"off the belt", false, false, false, false},
        {"on the belt", true, false, true, false},
        {"on the belt, scanned before", true, true, true, true},
    };
    for (const Case& c : cases) {
        GameObject* made =
            scene->Instantiate(productA->ProductPrefab, {}, Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
        Product& product = *made->GetComponent<Product>();
        if (c.scannedBefore) {
            // Scanned before it is put on the belt, because a scan would clear the belt state this
            // row sets.
            product.Scan();
        }
        product.SetOnLine(c.onBelt);
        product.Interact();
        EXPECT_EQ(product.IsScanned(), c.scanned) << c.what;
        EXPECT_EQ(product.IsOnline(), c.onBeltAfter) << c.what;
    }
}

}  // namespace
}  // namespace aisle
