/*
 * Follows the pieces of change from a button press to their resting place on the tray. The fixture
 * plays a sale up to the point where the customer's money is taken, so each test starts with 5.76
 * of change owed and can press denominations at once. A press creates a piece at the spawn point,
 * and frames must then run before it lies on the pile. Resetting, or confirming the right amount,
 * empties the tray and starts the pile from its base again.
 */
#include <cmath>

#include "checkout/CheckoutFixture.h"

namespace aisle::testing {
namespace {

class ChangeControllerTest : public CheckoutFixture {
protected:
    void SetUp() override {
        CheckoutFixture::SetUp();
        Start();
        Customer& shopper = Arrive();
        cashRegister->Interact();
        // Two breads at 7.12 make 14.24, so the 5.76 owed comes from a payment of 20.00.
        PutOnBelt(shopper, {bread, bread});
        ScanAll();
        TakeMoney(shopper);
    }

    // The heading of the piece about the vertical, 0 to 360 degrees.
    static float Yaw(const GameObject& piece) {
        const Vector3 forward = piece.Rotation() * kVectorForward;
        // atan2 gives -180 to 180, so a turn is added and fmod brings the result back below 360:
        // -90 becomes 270, while 90 goes to 450 and back to 90.
        return std::fmod(glm::degrees(std::atan2(forward.x, forward.z)) + 360.0f, 360.0f);
    }

    std::vector<GameObject*> Pieces() const {
        std::vector<GameObject*> pieces;
        for (ChangeMoneyObject* piece :
             tray->Owner().GetComponentsInChildren<ChangeMoneyObject>()) {
            // Pieces already asked to go are left out, so the count covers what remains on the
            // pile. The tests take the result to be in press order, as they match index to height.
            if (!piece->IsDestroyRequested()) {
                pieces.push_back(&piece->Owner());
            }
        }
        return pieces;
    }

    // Where the piece came to rest, checked against the pile's rules: `height` above the base,
    // within the scatter on the world's x and z, turned a whole number of degrees about the
    // vertical and not tilted.
    void ExpectLanded(const GameObject& piece, float height, const char* which) const {
        SCOPED_TRACE(which);
        const Vector3 offset = piece.Position() - placePoint->Position();
        EXPECT_NEAR(offset.y, height, 1e-5f);
        EXPECT_LE(std::fabs(offset.x), 0.15f + 1e-5f);
        EXPECT_LE(std::fabs(offset.z), 0.15f + 1e-5f);
        const float yaw = Yaw(piece);
        const float whole = std::round(yaw);
        EXPECT_NEAR(yaw, whole, 1e-2f);
        const Quaternion upright = EulerDegrees(0.0f, whole, 0.0f);
        // A quaternion and its negative describe the same orientation, hence the absolute value.
        // It also lets a yaw that rounds to 360 match a piece at 0.
        EXPECT_LT(1.0f - std::fabs(glm::dot(piece.Rotation(), upright)), 1e-6f)
            << "not a whole-degree turn about the vertical: up is "
            << (piece.Rotation() * kVectorUp).y;
        EXPECT_EQ(piece.Parent(), &tray->Owner());
    }
};

TEST_F(ChangeControllerTest, EachPressPutsAPieceAtTheSpawnPointThatLandsOnAGrowingPile) {
    Press(1.0f);
    std::vector<GameObject*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    // No frame has run since the press, so the piece must still have exactly the spawn point's
    // pose.
    EXPECT_LT(glm::length(pieces[0]->Position() - spawnPoint->Position()), 1e-5f);
    EXPECT_LT(1.0f - std::fabs(glm::dot(pieces[0]->Rotation(), spawnPoint->Rotation())), 1e-6f);
    Frame();
    Press(0.5f);
    Press(0.01f);
    Seconds(0.6f);
    pieces = Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    // Each piece raises the pile by 0.005 whatever its denomination.
    ExpectLanded(*pieces[0], 0.005f, "first");
    ExpectLanded(*pieces[1], 0.010f, "second");
    ExpectLanded(*pieces[2], 0.015f, "third");
    EXPECT_NEAR(tray->YOffset(), 0.015f, 1e-6f);
}

// Many pieces: every one stays within the scatter and upright, and they do scatter and turn.
TEST_F(ChangeControllerTest, PiecesScatterAndTurnWithinTheirBounds) {
    constexpr int kPieces = 40;
    for (int i = 0; i < kPieces; ++i) {
        Press(0.01f);
    }
    Seconds(0.6f);
    const std::vector<GameObject*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(kPieces));
    // The starting values lie outside the possible scatter and yaw, so the first piece replaces
    // all four.
    float minX = 1.0f, maxX = -1.0f, minYaw = 360.0f, maxYaw = -360.0f;
    for (int i = 0; i < kPieces; ++i) {
        const GameObject& piece = *pieces[static_cast<std::size_t>(i)];
        ExpectLanded(piece, 0.005f * static_cast<float>(i + 1), "one of many");
        const float x = piece.Position().x - placePoint->Position().x;
        const float yaw = Yaw(piece);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minYaw = std::min(minYaw, yaw);
        maxYaw = std::max(maxYaw, yaw);
    }
    // Heights alone would also pass for pieces stacked on one spot. The scatter allows a spread of
    // 0.3 and the turn 360 degrees, so these limits ask for a clear part of each.
    EXPECT_GT(maxX - minX, 0.1f);
    EXPECT_GT(maxYaw - minYaw, 90.0f);
}

TEST_F(ChangeControllerTest, AResetClearsThePileWithAPieceStillInFlightAndStartsItAgain) {
    Press(1.0f);
    Press(1.0f);
    Seconds(0.6f);
    Press(5.0f);
    Frame();  // on its way
    ASSERT_EQ(Pieces().size(), 3u);
    Reset();
    Frame();
    EXPECT_EQ(Pieces().size(), 0u);
    EXPECT_EQ(tray->YOffset(), 0.0f);

    Press(0.2f);
    Seconds(0.6f);
    ASSERT_EQ(Pieces().size(), 1u);
    // Back at the height of a first piece: nothing of the earlier three, landed or in flight, may
    // be left in the offset.
    ExpectLanded(*Pieces()[0], 0.005f, "after the reset");
}

TEST_F(ChangeControllerTest, ARefusedCountKeepsThePileAndTheBookedSaleClearsIt) {
    Press(5.0f);
    Seconds(0.6f);
    Confirm();  // 5.00 of 5.76: too little
    Frame();
    ASSERT_EQ(Pieces().size(), 1u);
    EXPECT_NEAR(tray->YOffset(), 0.005f, 1e-6f);
    // The refused 5.00 still counts, so 0.76 more brings it to the 5.76 owed.
    CountOut(0.76f);
    Confirm();
    Frame();
    EXPECT_EQ(Pieces().size(), 0u);
    EXPECT_EQ(tray->YOffset(), 0.0f);
}

}  // namespace
}  // namespace aisle::testing
