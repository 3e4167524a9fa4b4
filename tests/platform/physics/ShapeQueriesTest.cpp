#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/ShapeQueries.h"

namespace aisle {
namespace {

const Quaternion kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

// A capsule standing from y = 0 to y = 2 (end spheres' centres at 0.5 and 1.5), radius 0.5.
const CapsuleVolume kPost{{0.0f, 0.5f, 0.0f}, {0.0f, 1.5f, 0.0f}, 0.5f};

struct CapsuleRayCase {
    const char* name;
    Vector3 origin;
    Vector3 direction;
    bool hits;
    float distance;
    Vector3 normal;
};

TEST(ShapeQueries, RaysMeetACapsuleOnItsSideAndItsEnds) {
    const CapsuleRayCase cases[] = {
        {"side", {0.0f, 1.0f, -3.0f}, {0.0f, 0.0f, 1.0f}, true, 2.5f, {0.0f, 0.0f, -1.0f}},
        {"top down", {0.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, true, 3.0f, {0.0f, 1.0f, 0.0f}},
        {"bottom up", {0.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, true, 1.0f, {0.0f, -1.0f, 0.0f}},
        // Level with the top sphere's centre but past the cylinder's end: the sphere is hit.
        {"end sphere",
         {-3.0f, 1.9f, 0.0f},
         {1.0f, 0.0f, 0.0f},
         true,
         3.0f - std::sqrt(0.25f - 0.16f),
         glm::normalize(Vector3(-0.3f, 0.4f, 0.0f))},
        {"over the top", {-3.0f, 2.01f, 0.0f}, {1.0f, 0.0f, 0.0f}, false, 0.0f, {}},
        {"from inside", {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false, 0.0f, {}},
        {"pointing away", {0.0f, 1.0f, -3.0f}, {0.0f, 0.0f, -1.0f}, false, 0.0f, {}},
        {"too short", {0.0f, 1.0f, -3.0f}, {0.0f, 0.0f, 1.0f}, false, 0.0f, {}},
    };
    for (const CapsuleRayCase& c : cases) {
        ShapeRayHit hit;
        const float reach = std::string_view(c.name) == "too short" ? 2.4f : 100.0f;
        ASSERT_EQ(ShapeQueries::Raycast(kPost, c.origin, c.direction, reach, hit), c.hits)
            << c.name;
        if (c.hits) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
            EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-4f) << c.name;
        }
    }
}

TEST(ShapeQueries, RayNormalsOfATurnedBoxAreItsFaces) {
    const OrientedBox box{{0.0f, 0.0f, 5.0f}, EulerDegrees(0.0f, 45.0f, 0.0f), Vector3(1.0f)};
    ShapeRayHit hit;
    // Straight at a vertical edge of the turned box: it enters through one face or the other.
    ASSERT_TRUE(ShapeQueries::Raycast(box, {0.3f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f, hit));
    EXPECT_NEAR(std::abs(hit.normal.x), std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(hit.normal.z, -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f) + 0.3f, 1e-4f);
}

TEST(ShapeQueries, BoxAgainstCapsuleUsesTheRoundEnds) {
    // A box beside the top sphere, diagonally: inside the capsule's bounds, outside its surface.
    const OrientedBox corner{{0.55f, 2.05f, 0.0f}, kNoTurn, Vector3(0.15f)};
    EXPECT_FALSE(ShapeQueries::Overlaps(corner, kPost));
    const OrientedBox lower{{0.55f, 1.55f, 0.0f}, kNoTurn, Vector3(0.15f)};
    EXPECT_TRUE(ShapeQueries::Overlaps(lower, kPost));
    // A long thin box through the capsule's middle, touching nothing but crossing it.
    const OrientedBox bar{
        {0.0f, 1.0f, 0.0f}, EulerDegrees(0.0f, 30.0f, 0.0f), {5.0f, 0.01f, 0.01f}};
    EXPECT_TRUE(ShapeQueries::Overlaps(bar, kPost));
}

}  // namespace
}  // namespace aisle
