/*
 * Checks that a GameObject's world pose is up to date whenever it is read, however its ancestors
 * have moved or changed. Expected works the pose out anew from the local poses up the tree, and
 * ExpectPoseIsCurrent compares the object's own answers with it. Family builds a chain of three
 * objects and reads all their poses once, so a stale kept pose would show after the next change.
 * The parameterised test applies each Move twice with reads in between, and the remaining tests
 * change parents, with and without keeping the world pose.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace aisle {
namespace {

// An absolute tolerance, suited to coordinates of a few units; much larger ones would lose this
// precision in float.
constexpr float kNear = 1e-4f;

// The world pose worked out from the local poses up the tree, without the object's own answers:
// what every kept pose must equal, whenever it is read.
struct ExpectedPose {
    Matrix4 matrix{1.0f};
    // The identity rotation, with w given first.
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
};

// Walks from the object to its root and puts each ancestor on the left, so a child C under P under
// G ends as G * P * C.
ExpectedPose Expected(const GameObject& object) {
    ExpectedPose pose;
    for (const GameObject* up = &object; up != nullptr; up = up->Parent()) {
        // Applied to a point from right to left: scaled, then turned, then moved.
        const Matrix4 local = glm::translate(Matrix4(1.0f), up->LocalPosition()) *
                              glm::mat4_cast(up->LocalRotation()) *
                              glm::scale(Matrix4(1.0f), up->LocalScale());
        pose.matrix = local * pose.matrix;
        pose.rotation = up->LocalRotation() * pose.rotation;
        // Multiplied axis by axis with rotations left out: (1, 2, 1) under (2, 1, 0.5) gives (2,
        // 2, 0.5). Under a turned, unevenly scaled parent this need not match the lengths of the
        // matrix columns.
        pose.scale = up->LocalScale() * pose.scale;
    }
    return pose;
}

void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kNear) << what;
    EXPECT_NEAR(actual.y, expected.y, kNear) << what;
    EXPECT_NEAR(actual.z, expected.z, kNear) << what;
}

// Position, rotation (as where it sends each axis, so q and -q agree), scale and matrix.
void ExpectPoseIsCurrent(const GameObject& object, const std::string& what) {
    const ExpectedPose expected = Expected(object);
    // The fourth column of the matrix holds the translation.
    ExpectNear(object.Position(), Vector3(expected.matrix[3]), what + ": position");
    for (const Vector3& axis : {kVectorRight, kVectorUp, kVectorForward}) {
        ExpectNear(object.Rotation() * axis, expected.rotation * axis, what + ": rotation");
    }
    ExpectNear(object.LossyScale(), expected.scale, what + ": scale");
    const Matrix4 matrix = object.LocalToWorld();
    // Compares the upper three numbers of each column; the bottom row is not looked at.
    for (int column = 0; column < 4; ++column) {
        ExpectNear(Vector3(matrix[column]), Vector3(expected.matrix[column]), what + ": matrix");
    }
    // The fourth component 1 makes the translation count, as it should for a point.
    ExpectNear(object.TransformPoint({1.0f, 2.0f, 3.0f}),
               Vector3(expected.matrix * Vector4(1.0f, 2.0f, 3.0f, 1.0f)), what + ": point");
}

// A grandparent, a parent and a child, each placed, turned and scaled, their poses already read
// once so that what is kept from that read is what a later move must replace.
struct Family {
    // The scene comes first because the references below are initialised from it in order, and
    // each parent must exist before its child.
    Scene scene;
    GameObject& grandparent = scene.CreateObject("grandparent");
    GameObject& parent = scene.CreateObject("parent", &grandparent);
    GameObject& child = scene.CreateObject("child", &parent);

    Family() {
        grandparent.SetLocalPosition({1.0f, 0.0f, 2.0f});
        grandparent.SetLocalRotation(EulerDegrees(0.0f, 30.0f, 0.0f));
        parent.SetLocalPosition({0.0f, 1.0f, 0.5f});
        parent.SetLocalRotation(EulerDegrees(10.0f, 0.0f, 20.0f));
        // Uneven scale above a turned child, so that multiplying scale and rotation in the wrong
        // order gives a visibly different matrix.
        parent.SetLocalScale({1.0f, 2.0f, 1.0f});
        child.SetLocalPosition({0.3f, 0.2f, -0.4f});
        child.SetLocalRotation(EulerDegrees(0.0f, 0.0f, 45.0f));
        for (GameObject* object : {&grandparent, &parent, &child}) {
            ExpectPoseIsCurrent(*object, object->Name() + " as built");
        }
    }
};

// The name serves both as failure text and as the test's name. Each apply works from the current
// pose, so a second call changes it again.
struct Move {
    const char* name;
    std::function<void(Family&)> apply;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Move.
void PrintTo(const Move& move, std::ostream* out) {
    *out << move.name;
}

class ChildFollowsTest : public ::testing::TestWithParam<Move> {};

TEST_P(ChildFollowsTest, AMovedAncestor) {
    Family family;
    GetParam().apply(family);
    // The child is read before its parent, so it has to be current without anybody having read the
    // parent first.
    ExpectPoseIsCurrent(family.child, GetParam().name);
    ExpectPoseIsCurrent(family.parent, GetParam().name);
    // A second move after the pose was read again is seen as well.
    GetParam().apply(family);
    ExpectPoseIsCurrent(family.child, std::string(GetParam().name) + ", twice");
}

INSTANTIATE_TEST_SUITE_P(
    GameObjectPose, ChildFollowsTest,
    ::testing::Values(
        Move{"grandparent moved",
             [](Family& f) {
                 // The number is added to each axis: (1, 0, 2) becomes (2, 1, 3).
                 f.grandparent.SetLocalPosition(f.grandparent.LocalPosition() + 1.0f);
             }},
        Move{"grandparent turned",
             [](Family& f) {
                 // The extra turn stands on the right and so acts about the object's own axes; the
                 // world-space moves below put it on the left.
                 f.grandparent.SetLocalRotation(f.grandparent.LocalRotation() *
                                                EulerDegrees(0.0f, 50.0f, 10.0f));
             }},
        Move{"grandparent scaled",
             [](Family& f) { f.grandparent.SetLocalScale(f.grandparent.LocalScale() * 1.5f); }},
        Move{"grandparent placed in world terms",
             [](Family& f) {
                 f.grandparent.SetPose(f.grandparent.Position() + Vector3(0.0f, 0.0f, 3.0f),
                                       EulerDegrees(0.0f, -70.0f, 0.0f) * f.grandparent.Rotation());
             }},
        Move{"parent moved",
             [](Family& f) {
                 // The parent sits under a turned grandparent, so this step along world x is a
                 // different step in its local position.
                 f.parent.SetPosition(f.parent.Position() + Vector3(2.0f, 0.0f, 0.0f));
             }},
        Move{"parent turned",
             [](Family& f) {
                 f.parent.SetRotation(EulerDegrees(0.0f, 90.0f, 0.0f) * f.parent.Rotation());
             }},
        Move{"parent scaled",
             [](Family& f) {
                 // Takes (1, 2, 1) to (2, 2, 0.5), and the second time to (4, 2, 0.25).
                 f.parent.SetLocalScale(f.parent.LocalScale() * Vector3(2.0f, 1.0f, 0.5f));
             }},
        Move{"grandparent and parent, the parent last",
             [](Family& f) {
                 // No pose is read between the two changes, so a single read of the child must
                 // take in both.
                 f.grandparent.SetLocalPosition(f.grandparent.LocalPosition() + 1.0f);
                 f.parent.SetLocalRotation(f.parent.LocalRotation() *
                                           EulerDegrees(0.0f, 0.0f, 30.0f));
             }}),
    [](const ::testing::TestParamInfo<Move>& param) {
        // GoogleTest allows only letters, digits and underscores here, and names must stay
        // distinct after the replacement. "parent moved" becomes "parent_moved".
        std::string name = param.param.name;
        for (char& c : name) {
            // The cast is needed because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST(GameObjectPose, SetParentKeepingTheWorldPoseThenFollowsTheNewParent) {
    Family family;
    GameObject& cart = family.scene.CreateObject("cart");
    cart.SetPose({4.0f, 0.0f, -1.0f}, EulerDegrees(0.0f, 120.0f, 0.0f));
    cart.SetLocalScale({2.0f, 2.0f, 2.0f});
    ExpectPoseIsCurrent(cart, "cart");

    // Copied before the change of parent, to compare with afterwards.
    const Vector3 position = family.child.Position();
    const Quaternion rotation = family.child.Rotation();
    // Without a second argument the world position and rotation are kept. The scale is not
    // compared with its old value, only with what the new tree gives.
    family.child.SetParent(&cart);
    ASSERT_EQ(family.child.Parent(), &cart);
    ExpectNear(family.child.Position(), position, "kept position");
    ExpectNear(family.child.Rotation() * kVectorForward, rotation * kVectorForward,
               "kept rotation");
    ExpectPoseIsCurrent(family.child, "under the cart");

    cart.SetPose({0.0f, 1.0f, 0.0f}, EulerDegrees(0.0f, 0.0f, 90.0f));
    ExpectPoseIsCurrent(family.child, "after the cart moved");
    // Its old parents no longer move it.
    const Vector3 before = family.child.Position();
    // The old parent still exists and moves, but the child must no longer react.
    family.parent.SetLocalPosition(family.parent.LocalPosition() + 5.0f);
    ExpectNear(family.child.Position(), before, "after the old parent moved");
}

TEST(GameObjectPose, SetParentWithoutKeepingTheWorldPoseKeepsTheLocalPose) {
    Family family;
    GameObject& cart = family.scene.CreateObject("cart");
    cart.SetPose({4.0f, 0.0f, -1.0f}, EulerDegrees(0.0f, 120.0f, 0.0f));
    cart.SetLocalScale({1.0f, 3.0f, 1.0f});
    ExpectPoseIsCurrent(cart, "cart");

    const Vector3 local = family.child.LocalPosition();
    // With false the local numbers stay and the world pose jumps to wherever the cart puts them.
    family.child.SetParent(&cart, false);
    ExpectNear(family.child.LocalPosition(), local, "local position");
    ExpectPoseIsCurrent(family.child, "under the cart");
    // Only the scale of the cart changes, which must still move the child, as its offset is scaled
    // too.
    cart.SetLocalScale({0.5f, 0.5f, 0.5f});
    ExpectPoseIsCurrent(family.child, "after the cart was scaled");

    // To the root: its world pose is its local pose.
    family.child.SetParent(nullptr, false);
    ExpectNear(family.child.Position(), local, "at the root");
    ExpectNear(family.child.LossyScale(), family.child.LocalScale(), "scale at the root");
}

TEST(GameObjectPose, AReparentedSubtreeFollowsItsNewParent) {
    Family family;
    GameObject& shelf = family.scene.CreateObject("shelf");
    shelf.SetPose({-3.0f, 0.5f, 6.0f}, EulerDegrees(0.0f, -90.0f, 0.0f));
    ExpectPoseIsCurrent(shelf, "shelf");

    // The parent takes its child along; the child was read before, under its old grandparent.
    family.parent.SetParent(&shelf, false);
    // The child's own parent is unchanged; the change lies one level higher and has to reach it
    // all the same.
    ExpectPoseIsCurrent(family.child, "with its parent under the shelf");
    shelf.SetLocalScale({2.0f, 1.0f, 1.0f});
    shelf.SetLocalRotation(EulerDegrees(0.0f, 45.0f, 0.0f));
    ExpectPoseIsCurrent(family.child, "after the shelf turned and grew");
    // The expected pose follows the present parents, so a leftover tie to the old grandparent
    // would show as a difference.
    family.grandparent.SetLocalPosition({9.0f, 9.0f, 9.0f});
    ExpectPoseIsCurrent(family.child, "after its old grandparent moved");

    // Back under the old grandparent, keeping its world position and rotation.
    const Vector3 position = family.parent.Position();
    family.parent.SetParent(&family.grandparent);
    ExpectNear(family.parent.Position(), position, "kept position");
    ExpectPoseIsCurrent(family.child, "back under the grandparent");
    // Turning the grandparent proves that the restored link carries changes down again, not just
    // that the pose was right at the moment of the move.
    family.grandparent.SetLocalRotation(EulerDegrees(0.0f, 10.0f, 0.0f));
    ExpectPoseIsCurrent(family.child, "after the grandparent turned");
}

}  // namespace
}  // namespace aisle
