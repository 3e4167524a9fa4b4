/*
 * Checks what the register's display writes: the total, received, change and counted amounts, the
 * colour of the counted change and the visibility of the payment block. Two tests call the
 * display's update methods directly, while another runs a sale through the register so the amounts
 * arrive by way of scanning and paying.
 */
#include <cmath>

#include "checkout/CheckoutFixture.h"

namespace aisle::testing {
namespace {

class CashmashineCanvasTest : public CheckoutFixture {};

TEST_F(CashmashineCanvasTest, TheDisplayStartsAtZeroWithThePaymentBlockHidden) {
    Start();
    for (const TextLabel* label : {totalText, receivedText, changeText, givingText}) {
        EXPECT_EQ(label->text, "$0.00");
    }
    EXPECT_FALSE(otherUI->ActiveSelf());
}

// Amounts show with two decimals in the device's number format, the minus before the digits and
// no grouping.
TEST_F(CashmashineCanvasTest, AmountsShowWithTwoDecimalsInTheDevicesFormat) {
    Start();
    struct Case {
        const char* culture;
        float value;
        const char* shown;
    };
    const Case cases[] = {
        {"en_US", 4.5f, "$4.50"},       {"en_US", 0.0f, "$0.00"},       {"en_US", -3.2f, "$-3.20"},
        {"en_US", 1234.5f, "$1234.50"}, {"en_US", 12.88f, "$12.88"},    {"de_DE", 4.5f, "$4,50"},
        {"de_DE", -3.2f, "$-3,20"},     {"ru_RU", 1234.5f, "$1234,50"},
    };
    for (const Case& c : cases) {
        // The culture changes after Start, so each update has to format by the culture in force at
        // that moment. In de_DE, 4.5 becomes "$4,50": the dollar sign stays in front.
        locale->SetCulture(c.culture);
        display->UpdateTotalText(c.value);
        display->UpdateReceivedText(c.value);
        display->UpdateChangeText(c.value);
        display->UpdateGivingText(c.value);
        for (const TextLabel* label : {totalText, receivedText, changeText, givingText}) {
            EXPECT_EQ(label->text, c.shown) << c.culture << " " << c.value;
        }
    }
}

TEST_F(CashmashineCanvasTest, ASaleShowsInADecimalCommaLocale) {
    locale->SetCulture("de_DE");
    // One 5.00 note against milk at 1.48 leaves 3.52 of change.
    variants = {5.0f};
    Start();
    Customer& shopper = Arrive();
    PutOnBelt(shopper, {milk});
    ScanAll();
    EXPECT_EQ(totalText->text, "$1,48");
    TakeMoney(shopper);
    EXPECT_EQ(receivedText->text, "$5,00");
    EXPECT_EQ(changeText->text, "$3,52");
}

TEST_F(CashmashineCanvasTest, TheCountedChangeIsColouredByWhetherItMatchesExactly) {
    Start();
    EXPECT_TRUE(display->IsGivingMatchChange(5.76f, 5.76f));
    EXPECT_EQ(givingText->color, givingRight);
    EXPECT_FALSE(display->IsGivingMatchChange(5.76f, 5.77f));
    EXPECT_EQ(givingText->color, givingWrong);
    // nextafter gives the closest float above 5.76. Both values would read $5.76 on the display,
    // yet they must not match.
    EXPECT_FALSE(display->IsGivingMatchChange(5.76f, std::nextafter(5.76f, 6.0f)))
        << "exactly, not nearly";
    // Zero against zero matches and turns the colour right again, which the last check below
    // relies on.
    EXPECT_TRUE(display->IsGivingMatchChange(0.0f, 0.0f));

    // Hiding the payment block clears its amounts and leaves the colour as it was.
    display->ShowOtherUI();
    display->UpdateReceivedText(20.0f);
    display->UpdateChangeText(5.76f);
    display->UpdateGivingText(5.76f);
    display->HideOtherUI();
    EXPECT_FALSE(otherUI->ActiveSelf());
    EXPECT_EQ(receivedText->text, "$0.00");
    EXPECT_EQ(changeText->text, "$0.00");
    EXPECT_EQ(givingText->text, "$0.00");
    EXPECT_EQ(givingText->color, givingRight);
}

}  // namespace
}  // namespace aisle::testing
