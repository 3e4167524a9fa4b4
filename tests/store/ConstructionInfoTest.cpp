/*
 * Checks that a list of ConstructionInfo records passes through JSON and SaveStore with no float
 * altered, and that ListFromJson refuses a malformed list as a whole. ListToJson supplies the JSON
 * for both tests: one sends it through the store and through dumped text, the other spoils a good
 * record one member at a time. A refusal is an empty optional together with a reason in the
 * caller's problem string.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/SaveStore.h"
#include "store/ConstructionInfo.h"

namespace aisle {
namespace {

// Floats are compared by bit pattern because == holds 0.0f and -0.0f equal and would miss a lost
// sign. ID and Construction are not included, so the caller compares them separately.
std::vector<std::uint32_t> Bits(const ConstructionInfo& info) {
    return {std::bit_cast<std::uint32_t>(info.Position.x),
            std::bit_cast<std::uint32_t>(info.Position.y),
            std::bit_cast<std::uint32_t>(info.Position.z),
            std::bit_cast<std::uint32_t>(info.Rotation.x),
            std::bit_cast<std::uint32_t>(info.Rotation.y),
            std::bit_cast<std::uint32_t>(info.Rotation.z),
            std::bit_cast<std::uint32_t>(info.Rotation.w)};
}

// A unit stands exactly where it was put, run after run: the saved layout gives back every float
// bit for bit, through the save file's text too.
TEST(ConstructionInfoTest, TheLayoutListGivesBackEveryFloatExactly) {
    // Values that a shortened decimal would spoil: 1.0f / 3.0f, the smallest normal float FLT_MIN,
    // and -0.0f, which differs from zero in its sign bit alone. The IDs are out of order and one
    // name is empty, so sorting the list or dropping the name would fail too.
    const std::vector<ConstructionInfo> layout = {
        {0, {0.1f, 0.0f, -2.2f}, EulerDegrees(0.0f, 30.0f, 0.0f), "Shelf Construction"},
        {3, {-1234.5677f, 1e-7f, FLT_MIN}, EulerDegrees(13.0f, 37.0f, 71.0f), "unit"},
        {17, {1.0f / 3.0f, 98765.43f, -0.0f}, EulerDegrees(0.0f, -135.0f, 0.0f), ""},
        {5, {3.0e7f, -7.1e-3f, 2.5f}, glm::normalize(Quaternion{0.3f, 0.1f, -0.7f, 0.2f}), "x"},
    };
    SaveStore store;
    ASSERT_TRUE(store.SaveRecords("layout", ConstructionInfo::ListToJson(layout)));
    const auto stored = store.LoadRecords("layout");
    ASSERT_TRUE(stored.has_value());
    for (const nlohmann::ordered_json& json : {ConstructionInfo::ListToJson(layout), *stored,
                                               nlohmann::ordered_json::parse(stored->dump())}) {
        std::string problem;
        const auto back = ConstructionInfo::ListFromJson(json, problem);
        ASSERT_TRUE(back.has_value()) << problem;
        ASSERT_EQ(back->size(), layout.size());
        for (std::size_t i = 0; i < layout.size(); ++i) {
            EXPECT_EQ((*back)[i].ID, layout[i].ID);
            EXPECT_EQ(Bits((*back)[i]), Bits(layout[i])) << "record " << layout[i].ID;
            EXPECT_EQ((*back)[i].Construction, layout[i].Construction);
        }
    }
}

TEST(ConstructionInfoTest, OnlyAListOfWellFormedRecordsWithDistinctIdsIsRead) {
    using Json = nlohmann::ordered_json;
    // Index 0 takes the record out of its one-element list, so good is an object; the first row
    // below relies on that.
    const Json good = ConstructionInfo::ListToJson(
        {{0, {1.0f, 0.0f, 2.0f}, EulerDegrees(0.0f, 30.0f, 0.0f), "unit"}})[0];
    // Works on a copy of good, so a row carries its own fault and nothing from the rows before it.
    const auto with = [&](const char* member, Json value) {
        Json record = good;
        record[member] = std::move(value);
        return Json::array({record});
    };
    const auto without = [&](const char* member) {
        Json record = good;
        record.erase(member);
        return Json::array({record});
    };
    struct Case {
        const char* what;
        Json list;
    };
    // The number 1e300 fits a JSON double but not a float, whose largest value is about 3.4e38. A
    // zero rotation has no length to divide by, so it names no turn.
    const Case cases[] = {
        {"an object, not a list", good},
        {"a number in the list", Json::array({1})},
        {"no ID", without("ID")},
        {"a negative ID", with("ID", -1)},
        {"a fractional ID", with("ID", 1.5)},
        {"no Position", without("Position")},
        {"a Position missing z", with("Position", Json{{"x", 1.0}, {"y", 2.0}})},
        {"a Position of text", with("Position", Json{{"x", "1"}, {"y", 2.0}, {"z", 3.0}})},
        {"a Position beyond a float", with("Position", Json{{"x", 1e300}, {"y", 0.0}, {"z", 0.0}})},
        {"no Rotation", without("Rotation")},
        {"a zero Rotation", with("Rotation", Json{{"x", 0.0}, {"y", 0.0}, {"z", 0.0}, {"w", 0.0}})},
        {"no constructionType", without("constructionType")},
        {"an unknown constructionType", with("constructionType", 4)},
        {"two records under one ID", Json::array({good, good})},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a non-empty text must come from this row's call.
        std::string problem;
        EXPECT_FALSE(ConstructionInfo::ListFromJson(c.list, problem).has_value()) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
    }
    std::string problem;
    // An empty list is a valid layout with no units, which a caller must tell apart from a refused
    // list.
    EXPECT_TRUE(ConstructionInfo::ListFromJson(Json::array(), problem).has_value());
    EXPECT_TRUE(ConstructionInfo::ListFromJson(Json::array({good}), problem).has_value());
    // A rotation edited by hand to another length is read as the turn it names.
    const auto edited = ConstructionInfo::ListFromJson(
        with("Rotation", Json{{"x", 0.0}, {"y", 0.0}, {"z", 0.0}, {"w", 2.0}}), problem);
    ASSERT_TRUE(edited.has_value()) << problem;
    // The edited quaternion has length 2, and dividing by that leaves w = 1, the unturned
    // rotation. Quaternion's constructor takes w first, while the JSON names its members.
    EXPECT_EQ((*edited)[0].Rotation, (Quaternion{1.0f, 0.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace aisle
