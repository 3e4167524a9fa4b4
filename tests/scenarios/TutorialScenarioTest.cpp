// The first run of a new store as a new player plays it, led by the tutorial: from the first
// look round, through the computer, the box and the shelf, to the first sale at the register,
// after which the store's own customers start to come.
//
// The scripts were recorded once by a throw-away test on the played-store fixture, which steered
// the player by what the scene showed (walk until close, turn until the pointer rests on the
// object) and wrote down only the input it gave, mouse motion in whole pixels, at 1280 x 720.
// The recorder is not kept: the scripts are the record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/AnalyticEvents.h"
#include "support/GameProcess.h"
#include "support/SaveFile.h"
#include "support/TemporaryFolder.h"

namespace aisle {
namespace {

using testing::GameProcess;
using testing::ReadSaveFile;
using SaveRows = std::map<std::string, testing::SavedValue>;

namespace events = analytic_events;

// Every step's start in the tutorial's order; the step at the product slot reports none.
const std::vector<std::string> kTutorialStarts{
    events::kTutorialLookAroundStart,
    events::kTutorialMoveAroundStart,
    events::kTutorialComeToComputerStart,
    events::kTutorialAimToComputerStart,
    events::kTutorialInteractComputerStart,
    events::kTutorialTapMarketButtonStart,
    events::kTutorialTapBackButtonStart,
    events::kTutorialTapCloseButtonStart,
    events::kTutorialGoOutsideAndTakeBoxStart,
    events::kTutorialPlaceProductsOnShelvesStart,
    events::kTutorialWaitCustomerStart,
    events::kTutorialStandBehindCashRegisterStart,
    events::kTutorialOnProductsStart,
    events::kTutorialTapOnMoneyStart,
    events::kTutorialCountAndGiveChangeStart,
    events::kTutorialLeaveCashRegisterStart,
    events::kTutorialCompleteStart,
};

constexpr int kStocked = 12;
constexpr long kStartingCents = 5000;
constexpr long kFlourBoxCents = 1800;
constexpr long kFlourCents = 210;  // 1.50 at a margin of 1.4

std::filesystem::path Script() {
    return testing::ScenarioFile("tutorial.txt");
}

// The script's last click is on the register's leave button, which ends the tutorial's last
// step but one: the closing step starts in that frame and shows its hint for 4 s.
long LastClickFrame() {
    std::ifstream file(Script());
    long last = -1;
    for (std::string line; std::getline(file, line);) {
        long frame = 0;
        int end = 0;
        if (std::sscanf(line.c_str(), "%ld mouse up Left%n", &frame, &end) == 1 &&
            static_cast<std::size_t>(end) == line.size()) {
            last = frame;
        }
    }
    return last;
}

// The event names of the run's analytics record, in the order reported.
std::vector<std::string> ReportedEvents(const std::filesystem::path& saveDir) {
    std::ifstream file(saveDir / "analytics.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);) {
        const auto report = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(report.is_discarded()) << line;
        if (!report.is_discarded()) {
            names.push_back(report.value("event", std::string()));
        }
    }
    return names;
}

std::vector<std::string> TutorialEvents(const std::vector<std::string>& reported) {
    std::vector<std::string> tutorial;
    for (const std::string& name : reported) {
        if (name.rfind("tutorial_", 0) == 0) {
            tutorial.push_back(name);
        }
    }
    return tutorial;
}

int CountSlots(const SaveRows& rows) {
    int count = 0;
    for (const auto& [key, value] : rows) {
        count += key.rfind("placed_product_", 0) == 0 ? 1 : 0;
    }
    return count;
}

long MoneyCents(const SaveRows& rows) {
    EXPECT_TRUE(rows.count("money"));
    return rows.count("money") ? std::lround(std::stod(rows.at("money").text) * 100.0) : -1;
}

// Played to the last moments of the closing hint, the run has reported every step's start in
// order and sold the tutorial's customer what it took, and nobody else has taken anything yet.
// Played to its end, the script sees a customer of the store's own stream take from the shelf,
// which only a customer brought after the tutorial can have done.
TEST(TutorialScenario, TheFirstRunIsLedToTheFirstSaleAndTheStoresCustomersComeAfter) {
    const long leave = LastClickFrame();
    ASSERT_GT(leave, 0) << "the script clicks nothing";

    // Stopped just before the closing hint ends, when the store's customers are to start.
    constexpr long kClosingFrames = 4 * 60;
    testing::TemporaryFolder closing("tutorial-closing");
    ASSERT_EQ(GameProcess::Run(closing, {"--input", Script().string(), "--frames",
                                         std::to_string(leave + kClosingFrames - 5)}),
              0);
    const std::vector<std::string> reported = ReportedEvents(closing.Path());
    EXPECT_EQ(TutorialEvents(reported), kTutorialStarts);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), events::kTutorialCompleteStart);
    auto rows = ReadSaveFile(closing.Path() / "save.db");
    ASSERT_TRUE(rows);
    const int sold = kStocked - CountSlots(*rows);
    EXPECT_GE(sold, 1) << "the tutorial's customer bought nothing";
    // The box bought at the computer, then the sale, every pack at its price to the cent.
    EXPECT_EQ(MoneyCents(*rows), kStartingCents - kFlourBoxCents + sold * kFlourCents);

    testing::TemporaryFolder whole("tutorial");
    ASSERT_EQ(GameProcess::Run(whole, {"--input", Script().string()}), 0);
    EXPECT_EQ(TutorialEvents(ReportedEvents(whole.Path())), kTutorialStarts);
    auto after = ReadSaveFile(whole.Path() / "save.db");
    ASSERT_TRUE(after);
    EXPECT_LT(CountSlots(*after), kStocked - sold) << "no customer came after the tutorial";
    EXPECT_EQ(MoneyCents(*after), MoneyCents(*rows));
    // Nothing went wrong on the way: the run logs warnings and errors only, and logged none.
    std::ifstream log(whole.Path() / "aisle.log");
    for (std::string line; std::getline(log, line);) {
        ADD_FAILURE() << line;
    }
}

}  // namespace
}  // namespace aisle
