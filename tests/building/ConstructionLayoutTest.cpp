/*
 * Checks that the saved layout of shelving units and the units standing in the scene agree after
 * units are built, removed, damaged in the save or read back at a start. A test starts a store
 * through the fixture, changes it with Build() or Destroy(), and compares up to three views: the
 * records in the save, the store's own list and the units in the scene. Tests that call Restart()
 * call OnDisk() before Start() and look their units up again afterwards. A removal is followed by
 * Frame() before its result is read.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "services/AnalyticEvents.h"
#include "store/StoreModelFixture.h"

namespace aisle {
namespace {

using testing::SamePose;
using testing::StoreModelFixture;

// The two build poses differ from each other in position and rotation, so a record matched to the
// wrong unit fails the pose checks.
class ConstructionLayoutTest : public StoreModelFixture {
protected:
    const Vector3 firstBuilt{4.0f, 0.0f, -1.0f};
    const Quaternion firstBuiltRotation = EulerDegrees(0.0f, 90.0f, 0.0f);
    const Vector3 secondBuilt{-3.5f, 0.0f, 2.75f};
    const Quaternion secondBuiltRotation = EulerDegrees(0.0f, -135.0f, 0.0f);

    // Goes through the save and the JSON reader, not the store's own list, so it shows what a
    // later start would find. A missing or unreadable layout fails the test and comes back as an
    // empty list. The checks are EXPECT because ASSERT cannot be used in a function that returns a
    // value, so callers check the size before they index.
    std::vector<ConstructionInfo> SavedLayout() const {
        std::string problem;
        auto stored = save->LoadRecords(Supermarket::kDefaultLayoutKey);
        EXPECT_TRUE(stored.has_value());
        auto infos = stored ? ConstructionInfo::ListFromJson(*stored, problem) : std::nullopt;
        EXPECT_TRUE(infos.has_value()) << problem;
        return infos.value_or(std::vector<ConstructionInfo>{});
    }
    // Keeps the order of the list, so comparing the result checks the order of the records as well
    // as which ones exist.
    static std::vector<int> Ids(const std::vector<ConstructionInfo>& infos) {
        std::vector<int> ids;
        for (const ConstructionInfo& info : infos) {
            ids.push_back(info.ID);
        }
        return ids;
    }
    // Gives the ids in the order of Units(), which lets a test compare the units' order with that
    // of the records.
    std::vector<int> UnitIds() const {
        std::vector<int> ids;
        for (const Construction* unit : Units()) {
            ids.push_back(unit->ID());
        }
        return ids;
    }
    // Names the record's ID on failure, since several records are often checked in a row.
    static ::testing::AssertionResult SameRecordPose(const ConstructionInfo& info,
                                                     const Vector3& position,
                                                     const Quaternion& rotation) {
        // A quaternion and its negative are the same rotation, so the dot product is taken without
        // its sign; it is 1 for equal unit quaternions. The limit of 1e-6 lets rotations differ by
        // about 0.16 degrees, while positions may lie less than 1e-5 apart.
        if (glm::length(info.Position - position) < 1e-5f &&
            1.0f - std::fabs(glm::dot(info.Rotation, rotation)) < 1e-6f) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "record " << info.ID << " is elsewhere";
    }
};

TEST_F(ConstructionLayoutTest, AFirstStartRecordsTheStartingUnitAndMakesItFromTheUnitTemplate) {
    Start();
    const std::vector<ConstructionInfo> layout = SavedLayout();
    // Stops the test here on an empty layout, because the next lines index the first record.
    ASSERT_EQ(layout.size(), 1u);
    EXPECT_EQ(layout[0].ID, 0);
    EXPECT_TRUE(SameRecordPose(layout[0], startingPosition, startingRotation));
    EXPECT_EQ(Ids(store->ConstructionInfos()), std::vector<int>{0});

    ASSERT_EQ(Units().size(), 1u);
    const Construction& unit = *Units()[0];
    EXPECT_EQ(unit.ID(), 0);
    EXPECT_EQ(unit.Owner().Name(), "Test Unit");
    EXPECT_TRUE(SamePose(unit.Owner(), startingPosition, startingRotation));
}

TEST_F(ConstructionLayoutTest, LaterStartsMakeTheRecordedUnitsInListOrderAndRecordNothingNew) {
    OnDisk();
    Start();
    EXPECT_EQ(Build(firstBuilt, firstBuiltRotation).ID(), 1);
    EXPECT_EQ(Build(secondBuilt, secondBuiltRotation).ID(), 2);
    EXPECT_EQ(Ids(SavedLayout()), (std::vector<int>{0, 1, 2}));

    // The second pass reads what the first restart left in the save. A start that recorded its
    // units again would show up as extra ids, here or in the first pass.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Restart();
        EXPECT_EQ(Ids(SavedLayout()), (std::vector<int>{0, 1, 2}));
        ASSERT_EQ(UnitIds(), (std::vector<int>{0, 1, 2}));
        EXPECT_TRUE(SamePose(Units()[0]->Owner(), startingPosition, startingRotation));
        EXPECT_TRUE(SamePose(Units()[1]->Owner(), firstBuilt, firstBuiltRotation));
        EXPECT_TRUE(SamePose(Units()[2]->Owner(), secondBuilt, secondBuiltRotation));
    }
}

TEST_F(ConstructionLayoutTest, ARemovedUnitLeavesExactlyItsRecordAndStaysGoneAfterARestart) {
    OnDisk();
    Start();
    Construction& middle = Build(firstBuilt, firstBuiltRotation);
    Build(secondBuilt, secondBuiltRotation);
    // Removing the middle one of three leaves a gap in the ids, so a record dropped by list
    // position or a renumbering of the rest would be noticed. The reference is not used after the
    // frame that follows.
    middle.Destroy();
    Frame();
    const std::vector<ConstructionInfo> layout = SavedLayout();
    ASSERT_EQ(Ids(layout), (std::vector<int>{0, 2}));
    EXPECT_TRUE(SameRecordPose(layout[0], startingPosition, startingRotation));
    EXPECT_TRUE(SameRecordPose(layout[1], secondBuilt, secondBuiltRotation));

    Restart();
    ASSERT_EQ(UnitIds(), (std::vector<int>{0, 2}));
    // Looked up by id, not by place in the list: with ids 0 and 2 left, the unit with ID 2 is the
    // second of two.
    EXPECT_TRUE(SamePose(Unit(0)->Owner(), startingPosition, startingRotation));
    EXPECT_TRUE(SamePose(Unit(2)->Owner(), secondBuilt, secondBuiltRotation));
    // The next unit is numbered past the highest id left.
    EXPECT_EQ(Build(firstBuilt, firstBuiltRotation).ID(), 3);
}

TEST_F(ConstructionLayoutTest, RemovingTheHighestIdThenBuildingAgainReusesThatId) {
    Start();
    Build(firstBuilt, firstBuiltRotation);
    Construction& last = Build(secondBuilt, secondBuiltRotation);
    // Ids 0 and 1 are left, so one past the highest is 2 again. Numbers of removed units are not
    // remembered.
    last.Destroy();
    Frame();
    EXPECT_EQ(Build(secondBuilt, firstBuiltRotation).ID(), 2);
    EXPECT_EQ(Ids(SavedLayout()), (std::vector<int>{0, 1, 2}));
}

TEST_F(ConstructionLayoutTest, RemovingAUnitWithNoRecordLeavesTheLayoutAsItWas) {
    Start();
    Build(firstBuilt, firstBuiltRotation);
    // The whole stored value is kept for comparison, so a change to a pose or a type would be seen
    // too, not just a change of ids.
    const auto before = save->LoadRecords(Supermarket::kDefaultLayoutKey);
    // Made straight from the template and numbered by hand instead of through Build(), which is
    // how it comes to stand in the scene without a record. Its ID, 7, matches neither of the
    // recorded units, 0 and 1.
    GameObject* stray = scene->Instantiate(kUnitTemplate, secondBuilt, secondBuiltRotation);
    Construction& unit = *stray->GetComponent<Construction>();
    unit.SetID(7);
    Frame();
    unit.Destroy();
    Frame();
    EXPECT_EQ(save->LoadRecords(Supermarket::kDefaultLayoutKey), before);
    EXPECT_EQ(Ids(store->ConstructionInfos()), (std::vector<int>{0, 1}));
    EXPECT_EQ(UnitIds(), (std::vector<int>{0, 1}));
}

TEST_F(ConstructionLayoutTest, OnlyAUnitThePlayerPlacesSoundsAndIsReported) {
    OnDisk();
    Start();
    // Relies on the unit's object carrying an AudioSource; the pointer is dereferenced without a
    // check.
    const auto placeSound = [](const Construction& unit) -> AudioSource& {
        return *unit.Owner().GetComponent<AudioSource>();
    };
    EXPECT_FALSE(placeSound(*Unit(0)).IsPlaying());
    EXPECT_EQ(Reported(analytic_events::kConstructionsPlaceShelf), 0);

    Construction& built = Build(firstBuilt, firstBuiltRotation);
    EXPECT_TRUE(placeSound(built).IsPlaying());
    ASSERT_NE(placeSound(built).Clip(), nullptr);
    EXPECT_EQ(placeSound(built).Clip()->Name(), kPlaceClip);
    EXPECT_EQ(Reported(analytic_events::kConstructionsPlaceShelf), 1);
    // The sound belongs to the unit that was built, so the starting unit stays silent while the
    // new one plays.
    EXPECT_FALSE(placeSound(*Unit(0)).IsPlaying());

    Restart();
    // This includes the unit the player built before the restart: coming back from a record does
    // not count as placing.
    for (const Construction* unit : Units()) {
        EXPECT_FALSE(placeSound(*unit).IsPlaying()) << unit->ID();
    }
    // The count stood at 1 before the restart, so 0 shows both that it began afresh and that the
    // restored units added nothing to it.
    EXPECT_EQ(Reported(analytic_events::kConstructionsPlaceShelf), 0);
}

TEST_F(ConstructionLayoutTest, EveryRecordedUnitComesBackFromTheStoresUnitTemplate) {
    OnDisk();
    Start();
    Construction& other = Build(firstBuilt, firstBuiltRotation, kOneShelfUnitTemplate);
    // Makes sure the unit really differs from the store's template before the restart; otherwise
    // the two shelves expected below would prove nothing.
    ASSERT_EQ(other.Shelves().size(), 1u);
    Restart();
    ASSERT_NE(Unit(1), nullptr);
    EXPECT_EQ(Unit(1)->Owner().Name(), "Test Unit");
    // One shelf has become two: the record brings back the unit's ID and pose, but not the
    // template it was built from.
    EXPECT_EQ(Unit(1)->Shelves().size(), 2u);
    EXPECT_TRUE(SamePose(Unit(1)->Owner(), firstBuilt, firstBuiltRotation));
}

// A layout the store cannot read is kept aside and the store opens as on its first day.
TEST_F(ConstructionLayoutTest, ADamagedLayoutIsSetAsideAndTheStartingUnitIsPlacedAgain) {
    using Json = nlohmann::ordered_json;
    const Json rotation = {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}, {"w", 1.0}};
    const Json position = {{"x", 1.0}, {"y", 0.0}, {"z", 2.0}};
    // A record the store can read. The broken records below are copies of it with one thing
    // changed, so each case fails for a single reason.
    const Json valid = {
        {"ID", 0}, {"Position", position}, {"Rotation", rotation}, {"constructionType", 0}};
    Json noPosition = valid;
    noPosition.erase("Position");
    Json positionList = valid;
    positionList["Position"] = Json::array({1.0, 0.0, 2.0});
    // Shares ID 0 with the valid record but stands elsewhere, so the pair is a clash of ids and
    // not a plain repeat.
    Json secondZero = valid;
    secondZero["Position"]["x"] = 5.0;

    // The writer gets the save as an argument, so the same case can be run on a save made here and
    // on one passed in by StartFrom().
    struct Case {
        const char* what;
        std::function<void(SaveStore&)> write;
    };
    const char* key = Supermarket::kDefaultLayoutKey;
    const Case cases[] = {
        {"records of another shape",
         [&](SaveStore& s) {
             s.SaveRecords(key, Json::array({Json{{"unit", "left"}}}));
         }},
        {"a record without Position",
         [&](SaveStore& s) { s.SaveRecords(key, Json::array({noPosition})); }},
        {"a Position that is a list",
         [&](SaveStore& s) { s.SaveRecords(key, Json::array({positionList})); }},
        {"two records under one ID",
         [&](SaveStore& s) {
             s.SaveRecords(key, Json::array({valid, secondZero}));
         }},
        {"an int under the key", [&](SaveStore& s) { s.SaveInt(key, 3); }},
    };
    // A unit off the store's lot: far enough out, the walkways' grid would hang the start or
    // overflow.
    std::vector<Case> offTheLot;
    // The largest value, 3e38, is still below the float limit of about 3.4e38, so these positions
    // are finite numbers and must be refused for where they lie.
    for (const double x : {31.0, 3e6, 1e9, 3e38}) {
        // The loop's x is captured by value because the stored function runs after the loop has
        // ended. The other captures are references to locals that live until the end of the test.
        offTheLot.push_back({"a unit off the lot", [&, x](SaveStore& s) {
                                 Json far = secondZero;
                                 // Gets an ID of its own, so that the position is the only thing
                                 // wrong with this layout.
                                 far["ID"] = 1;
                                 far["Position"]["x"] = x;
                                 s.SaveRecords(key, Json::array({valid, far}));
                             }});
    }
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), offTheLot.begin(), offTheLot.end());
    for (const Case& c : all) {
        SCOPED_TRACE(c.what);
        scene.reset();
        save = std::make_shared<SaveStore>();
        c.write(*save);
        // Cleared after the write and before the start, so the counts below cover this one start
        // and nothing from earlier cases.
        log.Sink().Clear();
        Start();
        EXPECT_EQ(Logged("The saved layout of shelving units cannot be used"), 1);
        EXPECT_EQ(log.Sink().Count("set aside as", LogLevel::Warning), 1);
        // Records with wrong contents are still records. Just the int case has a value of another
        // kind under the key, which adds this message to the other two.
        EXPECT_EQ(Logged("not records; read as missing"),
                  std::string_view(c.what) == "an int under the key" ? 1 : 0);
        EXPECT_EQ(UnitIds(), std::vector<int>{0});
    }
    // Runs the table's cases once more through StartFrom() and also looks at what the start left
    // in the save: the copy set aside and a new layout with the starting unit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFrom(c.write);
        EXPECT_EQ(Logged("The saved layout of shelving units cannot be used"), 1);
        EXPECT_EQ(log.Sink().Count("set aside as", LogLevel::Warning), 1);
        EXPECT_EQ(Logged("not records; read as missing"),
                  std::string_view(c.what) == "an int under the key" ? 1 : 0);
        EXPECT_TRUE(save->HasKey(std::string(key) + ".damaged"));
        const std::vector<ConstructionInfo> layout = SavedLayout();
        ASSERT_EQ(layout.size(), 1u);
        EXPECT_EQ(layout[0].ID, 0);
        EXPECT_TRUE(SameRecordPose(layout[0], startingPosition, startingRotation));
        ASSERT_EQ(UnitIds(), std::vector<int>{0});
        EXPECT_TRUE(SamePose(Unit(0)->Owner(), startingPosition, startingRotation));
    }
    // What was set aside is the value as it was.
    EXPECT_EQ(save->LoadInt(std::string(key) + ".damaged"), 3);
}

// The stock of units the set-aside layout held goes aside with it, so a unit built later on
// their shelf ids starts empty and unlocked; the starting unit's stock stays where it is.
TEST_F(ConstructionLayoutTest, ADamagedLayoutTakesTheStockOfItsUnitsAsideWithIt) {
    OnDisk();
    Start();
    Construction& built = Build(firstBuilt, firstBuiltRotation);
    CarryNewBox(*productA);
    Stock(PlaceOf(*Unit(0), 0, 0));
    Stock(PlaceOf(built, 1, 0), 2);
    // Noted before the restart, as the unit itself will not be there afterwards. Unit 1 has shelf
    // ids 2 and 3, so this is 3.
    const int builtShelf = ShelfOf(built, 1).ID();
    // Replaces the layout alone. The stock keys of both units are still in the save when the store
    // starts again.
    save->SaveRecords(Supermarket::kDefaultLayoutKey,
                      nlohmann::ordered_json::array({{{"unit", "left"}}}));
    Restart();
    EXPECT_EQ(Logged("The saved layout of shelving units cannot be used"), 1);
    // The layout and the four stock keys of the built unit's stocked place.
    EXPECT_EQ(log.Sink().Count("set aside as", LogLevel::Warning), 5);
    EXPECT_EQ(UnitIds(), std::vector<int>{0});
    EXPECT_EQ(SavedLock(builtShelf, 0), nullptr);
    EXPECT_FALSE(save->HasKey(store_save_keys::FillPosition(builtShelf, 0, 0)));
    EXPECT_TRUE(save->HasKey(store_save_keys::SlotProduct(builtShelf, 0, 0, 1) + ".damaged"));
    EXPECT_EQ(SavedLock(0, 0), productA);  // the starting unit's
    // Gets ID 1 again and with it the old shelf ids, so any stock left under them would appear on
    // this new unit.
    Construction& again = Build(firstBuilt, firstBuiltRotation);
    ASSERT_EQ(again.ID(), 1);
    EXPECT_EQ(ShelfOf(again, 1).GetProductCount(), 0);
    EXPECT_EQ(PlaceOf(again, 1, 0).ProductSO(), nullptr);
    // A place still locked to productA would not take this box, so stocking another product proves
    // that the lock is gone.
    CarryNewBox(*productB);
    Stock(PlaceOf(again, 1, 0));
    EXPECT_EQ(PlaceOf(again, 1, 0).ProductSO(), productB);
}

// Every ID the store hands out is one the next start reads back.
TEST_F(ConstructionLayoutTest, AUnitBuiltPastTheHighestReadableIdTakesAFreeOne) {
    OnDisk();
    Start();
    ConstructionInfo high(ConstructionInfo::kMaxID, firstBuilt, firstBuiltRotation, "Test Unit");
    save->SaveRecords(
        Supermarket::kDefaultLayoutKey,
        ConstructionInfo::ListToJson(
            {ConstructionInfo(0, startingPosition, startingRotation, "Test Unit"), high}));
    // The store reads the layout just written, which puts a unit at the highest ID without
    // building up to it.
    Restart();
    ASSERT_EQ(UnitIds(), (std::vector<int>{0, ConstructionInfo::kMaxID}));
    // One past the highest would be kMaxID + 1, which could not be read back, so the unit gets the
    // free ID 1 instead.
    EXPECT_EQ(Build(secondBuilt, secondBuiltRotation).ID(), 1);
    Restart();
    EXPECT_EQ(Logged("cannot be used"), 0);
    // The new record stands at the end of the list although its ID is lower: the order is that of
    // building, not of ids.
    EXPECT_EQ(UnitIds(), (std::vector<int>{0, ConstructionInfo::kMaxID, 1}));
}

// Units of templates with fewer shelves than others still get shelf ids of their own.
TEST_F(ConstructionLayoutTest, UnitsOfDifferentTemplatesNeverShareAShelfId) {
    Start();
    // Numbering by each unit's own shelf count would clash here: unit 1 with one shelf would get 1
    // x 1 + 0 = 1, which is already the second shelf of unit 0.
    Construction& small = Build(firstBuilt, firstBuiltRotation, kOneShelfUnitTemplate);
    Construction& big = Build(secondBuilt, secondBuiltRotation);
    std::set<int> ids;
    for (const Construction* unit : {Unit(0), &small, &big}) {
        for (const Handle<Shelf>& shelf : unit->Shelves()) {
            // The second member of insert()'s result is false when the id was already in the set,
            // which is how a shared id is caught.
            EXPECT_TRUE(ids.insert(shelf->ID()).second) << shelf->ID();
        }
    }
    // The shipped-like numbering of the widest template stays: unit ID x 2 + index.
    EXPECT_EQ(ShelfOf(big, 1).ID(), big.ID() * 2 + 1);
}

}  // namespace
}  // namespace aisle
