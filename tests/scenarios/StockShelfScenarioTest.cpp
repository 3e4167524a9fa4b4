// The first minutes of a new store, played as a player plays them: walk to the flour box, carry
// it to a shelf and stock it one product at a time; then the same run killed at random moments,
// as a phone kills a game, after which the store must open with its stock and money intact.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/GameProcess.h"
#include "support/SaveFile.h"
#include "support/TemporaryFolder.h"

namespace aisle {
namespace {

using testing::GameProcess;
using testing::ReadSaveFile;
using testing::SavedValue;
using SaveRows = std::map<std::string, SavedValue>;

// The numbers of a slot's key, "placed_product_s_p_g_h", or nothing for another key.
bool IsSlotKey(const std::string& key) {
    int s = 0, p = 0, g = 0, h = 0, end = 0;
    return std::sscanf(key.c_str(), "placed_product_%d_%d_%d_%d%n", &s, &p, &g, &h, &end) == 4 &&
           static_cast<std::size_t>(end) == key.size();
}

// The shelf, place and group of a fill position's key, or false for another key.
bool IsFillKey(const std::string& key, int& s, int& p, int& g) {
    int end = 0;
    return std::sscanf(key.c_str(), "shelf_%d_shelfPlace_%d_productGroup_%d_productHolderIndex%n",
                       &s, &p, &g, &end) == 3 &&
           static_cast<std::size_t>(end) == key.size();
}

std::vector<std::string> StockShelf() {
    return {"--input", testing::ScenarioFile("stock-shelf.txt").string()};
}

int CountSlots(const SaveRows& rows) {
    int count = 0;
    for (const auto& [key, value] : rows) {
        count += IsSlotKey(key) ? 1 : 0;
    }
    return count;
}

// Every group's saved fill position f must name exactly the slots 0..f as holding products, and
// no slot may hold a product past its group's fill position.
void ExpectFillPositionsMatchSlots(const SaveRows& rows) {
    std::set<std::string> slots;
    for (const auto& [key, value] : rows) {
        if (IsSlotKey(key)) {
            slots.insert(key);
        }
    }
    std::set<std::string> accounted;
    for (const auto& [key, value] : rows) {
        int shelf = 0, place = 0, group = 0;
        if (!IsFillKey(key, shelf, place, group)) {
            continue;
        }
        const int fill = std::stoi(value.text);
        for (int h = 0; h <= fill; ++h) {
            const std::string slot = "placed_product_" + std::to_string(shelf) + "_" +
                                     std::to_string(place) + "_" + std::to_string(group) + "_" +
                                     std::to_string(h);
            EXPECT_TRUE(slots.count(slot))
                << key << " = " << fill << " but " << slot << " is empty";
            accounted.insert(slot);
        }
    }
    for (const std::string& slot : slots) {
        EXPECT_TRUE(accounted.count(slot)) << slot << " holds a product past its fill position";
    }
}

TEST(StockShelfScenario, TheFlourBoxEndsUpOnTheShelfAndStaysThere) {
    testing::TemporaryFolder save("stock-shelf");
    ASSERT_EQ(GameProcess::Run(save, StockShelf()), 0);
    auto rows = ReadSaveFile(save.Path() / "save.db");
    ASSERT_TRUE(rows);
    EXPECT_EQ(CountSlots(*rows), 12);
    ExpectFillPositionsMatchSlots(*rows);
    ASSERT_TRUE(rows->count("money"));
    EXPECT_EQ(rows->at("money").text, "50.0");

    // The next start finds the same stock and writes nothing new over it.
    ASSERT_EQ(GameProcess::Run(save, {"--frames", "30"}), 0);
    auto again = ReadSaveFile(save.Path() / "save.db");
    ASSERT_TRUE(again);
    EXPECT_EQ(CountSlots(*again), 12);
    EXPECT_EQ(again->at("money").text, "50.0");
}

// The next run of that store: its first customer takes some flour, and the player serves it at
// the register with exact change. The sale is booked in whole cents, every flour pack at its
// price to the cent.
TEST(ServeCustomerScenario, TheFirstCustomerIsServedAndTheMoneyGrowsByTheSaleToTheCent) {
    testing::TemporaryFolder save("serve-customer");
    ASSERT_EQ(GameProcess::Run(save, StockShelf()), 0);
    ASSERT_EQ(
        GameProcess::Run(save, {"--input", testing::ScenarioFile("serve-customer.txt").string()}),
        0);
    auto rows = ReadSaveFile(save.Path() / "save.db");
    ASSERT_TRUE(rows);
    const int sold = 12 - CountSlots(*rows);
    EXPECT_GE(sold, 1);
    ExpectFillPositionsMatchSlots(*rows);
    constexpr long kFlourCents = 210;  // 1.50 at a margin of 1.4
    const long money = std::lround(std::stod(rows->at("money").text) * 100.0);
    EXPECT_EQ(money, 5000 + sold * kFlourCents);

    std::ifstream analytics(save.Path() / "analytics.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(analytics, line);) {
        events.push_back(line);
    }
    auto count = [&](const std::string& event) {
        return std::count(events.begin(), events.end(), "{\"event\":\"" + event + "\"}");
    };
    EXPECT_EQ(count("take_money"), 1);
    EXPECT_EQ(count("Purchase"), 1);
}

// A saved game with $100: a shelving box and a box of flour bought at the computer, the unit
// built inside the store and stocked from the box. The layout holds one more unit, the money is
// lower by exactly the two prices, and the next start finds the unit and its stock as left.
TEST(BuildUnitScenario, AUnitBoughtBuiltAndStockedIsThereAtTheNextStart) {
    testing::TemporaryFolder save("build-unit");
    ASSERT_EQ(GameProcess::Run(save, {"--frames", "3"}), 0);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((save.Path() / "save.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "UPDATE save SET value = 100.0 WHERE key = 'money'", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    ASSERT_EQ(GameProcess::Run(save, {"--input", testing::ScenarioFile("build-unit.txt").string()}),
              0);
    auto check = [&] {
        auto rows = ReadSaveFile(save.Path() / "save.db");
        ASSERT_TRUE(rows);
        const auto layout = nlohmann::json::parse(rows->at("saved_construction_info_list").text);
        ASSERT_EQ(layout.size(), 2u);
        EXPECT_EQ(layout[1]["ID"], 1);
        constexpr long kShelvingCents = 4000;
        constexpr long kFlourBoxCents = 1800;
        EXPECT_EQ(std::lround(std::stod(rows->at("money").text) * 100.0),
                  10000 - kShelvingCents - kFlourBoxCents);
        // The new unit's shelves are 6 to 11; its first shelf holds the twelve packs.
        int stocked = 0;
        for (const auto& [key, value] : *rows) {
            stocked += key.rfind("placed_product_6_", 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(stocked, 12);
        ExpectFillPositionsMatchSlots(*rows);
    };
    check();
    ASSERT_EQ(GameProcess::Run(save, {"--frames", "30"}), 0);
    check();
}

TEST(StockShelfScenario, AKilledRunLeavesASaveThatOpensWithMatchingStock) {
    // How long the scenario takes here, and when its stocking begins and ends, watched through
    // the save file as the game writes it: half the kills fall anywhere in the run, half while
    // products go onto the shelf.
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    testing::TemporaryFolder timing("stock-shelf-timing");
    long firstSlot = -1;
    long lastSlot = -1;
    long length = 0;
    {
        const auto begun = Clock::now();
        GameProcess game(timing, StockShelf());
        ASSERT_TRUE(game.Started());
        while (!game.Exited()) {
            const long now = std::chrono::duration_cast<milliseconds>(Clock::now() - begun).count();
            if (auto rows = ReadSaveFile(timing.Path() / "save.db")) {
                const int slots = CountSlots(*rows);
                if (slots > 0 && firstSlot < 0) {
                    firstSlot = now;
                }
                if (slots == 12 && lastSlot < 0) {
                    lastSlot = now;
                }
            }
        }
        ASSERT_EQ(game.Wait(), 0);
        length = std::chrono::duration_cast<milliseconds>(Clock::now() - begun).count();
    }
    if (firstSlot < 0 || lastSlot < firstSlot) {
        firstSlot = 0;
        lastSlot = length;
    }

    std::mt19937 random(20270101);
    std::uniform_int_distribution<long> anywhere(0, length);
    std::uniform_int_distribution<long> stocking(std::max(0L, firstSlot - 5), lastSlot + 5);
    for (int trial = 0; trial < 20; ++trial) {
        const long killAt = trial % 2 == 0 ? anywhere(random) : stocking(random);
        SCOPED_TRACE("killed after " + std::to_string(killAt) + " ms of " + std::to_string(length));
        testing::TemporaryFolder save("stock-shelf-kill-" + std::to_string(trial));
        {
            GameProcess game(save, StockShelf());
            ASSERT_TRUE(game.Started());
            std::this_thread::sleep_for(std::chrono::milliseconds(killAt));
            game.Kill();
        }
        ASSERT_EQ(GameProcess::Run(save, {"--frames", "5"}), 0);
        auto rows = ReadSaveFile(save.Path() / "save.db");
        ASSERT_TRUE(rows) << "the save does not open";
        ASSERT_TRUE(rows->count("money"));
        EXPECT_EQ(rows->at("money").text, "50.0");
        EXPECT_LE(CountSlots(*rows), 12);
        ExpectFillPositionsMatchSlots(*rows);
        EXPECT_FALSE(std::filesystem::exists(save.Path() / "save.db.damaged"));
    }
}

}  // namespace
}  // namespace aisle
