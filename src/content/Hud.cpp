/*
 * Builds the player's heads-up display in code, as one screen-space canvas of nested elements.
 * Hud::Build calls a builder for each part; most of them return a handle, and those handles go to
 * the UIManager created last. Siblings built later are drawn over earlier ones, so the order of
 * the calls decides what covers what and which element a press reaches. Parts that start hidden
 * are built and wired completely before they are switched off. Listeners on the buttons hold
 * handles and resolve them when pressed, so a press whose target is gone does nothing.
 */
#include "content/Hud.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "building/FurnitureSO.h"
#include "checkout/CashMachine.h"
#include "checkout/ChangeMoneyButton.h"
#include "checkout/ChangeMoneySO.h"
#include "checkout/ChangeUI.h"
#include "checkout/ChangeUINotification.h"
#include "computer/CategoryBtn.h"
#include "computer/ComputerFurnitureSubScreen.h"
#include "computer/ComputerMainScreen.h"
#include "computer/ComputerMarketScreen.h"
#include "computer/ComputerPanel.h"
#include "computer/ComputerProductsSubScreen.h"
#include "computer/FurnitureSlotUI.h"
#include "computer/ProductSlotUI.h"
#include "content/Palette.h"
#include "content/ProductCatalogue.h"
#include "content/TutorialContent.h"
#include "localization/LanguagePanel.h"
#include "localization/LanguageToggle.h"
#include "localization/TextLocalization.h"
#include "platform/animation/Animator.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/touch/TouchButton.h"
#include "platform/touch/TouchControlsKit.h"
#include "platform/touch/TouchJoystick.h"
#include "platform/touch/TouchLookPad.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIButtonControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "player/TouchButtonNames.h"
#include "store/ProductSO.h"
#include "tutorial/TutorialPanel.h"
#include "ui/CursorLockHint.h"
#include "ui/GamePanel.h"
#include "ui/MobileControls.h"
#include "ui/MoneyText.h"
#include "ui/OpenUrlButton.h"
#include "ui/SaveNotice.h"
#include "ui/SettingsPanel.h"
#include "ui/StatsPanel.h"
#include "ui/ToggleBuildButton.h"
#include "ui/TouchControlsLayout.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle {
namespace {

using Layout = UIRect::Layout;

// Children are added in call order, which is also their drawing order under the parent. The UIRect
// goes on at once, so code that later asks an element for its rect, as the money pop-up's clip
// does, finds one.
GameObject& Element(Scene& scene, GameObject& parent, const char* name, const Layout& layout) {
    GameObject& element = scene.CreateObject(name, &parent);
    element.AddComponent<UIRect>(layout);
    return element;
}

// The text starts empty: the caller or another component fills it in. The returned reference lets
// the caller adjust weight, wrapping or smallest font size before the element is first shown.
TextLabel& Label(GameObject& object, float size, TextAnchor alignment, const Color& color) {
    return object.AddComponent<TextLabel>("", size, alignment, color);
}

// A label that shows a text of the translation table.
GameObject& LocalizedLabel(Scene& scene, GameObject& parent, const char* key, const Layout& layout,
                           float size, TextAnchor alignment, const Color& color,
                           bool upperCase = false) {
    // The key serves twice, as the object's name and as the entry of the translation table, so
    // renaming a key also renames the object in the scene.
    GameObject& object = Element(scene, parent, key, layout);
    Label(object, size, alignment, color);
    // Sits on the same object as the label. The label itself is left empty here, so a key is the
    // one thing a caller has to get right for the text to appear.
    object.AddComponent<TextLocalization>(
        TextLocalization::Settings{._itemName = key, ._isUpperCase = upperCase});
    return object;
}

// A rounded button with a localized caption.
GameObject& Button(Scene& scene, GameObject& parent, const char* name, const char* key,
                   const Layout& layout, const Color& face, const Color& text) {
    // Makes the face, the control that takes presses and the caption, but attaches no action.
    // Callers add a listener to the UIButtonControl, and those that must hand out a UIButton add
    // that component themselves. The caption is inset by 12 at the sides and 6 above and below, so
    // a 340 by 88 button leaves it 316 by 76.
    GameObject& button = Element(scene, parent, name, layout);
    button.AddComponent<UIImage>(face, 14.0f);
    button.AddComponent<UIButtonControl>();
    LocalizedLabel(scene, button, key, UIRect::Stretch({12, 6, 12, 6}), 34.0f,
                   TextAnchor::MiddleCenter, text);
    return button;
}

// A denomination as its button shows it: coins in dollars and cents ("$0.25"), notes in whole
// dollars ("$20"), with the device's decimal mark.
std::string DenominationLabel(const Locale& locale, float amount) {
    // One dollar is the border between the two forms: 0.25 keeps its cents, while 1 gives "$1" and
    // 20 gives "$20". The second form has no decimals, so it relies on denominations from one
    // dollar up being whole. BuildChangePanel picks the button's colour with the same border, and
    // the two must stay in step.
    if (amount < 1.0f) {
        return MoneyText(locale, amount);
    }
    return "$" + locale.FormatFixed(amount, 0);
}

// The change panel's message line, over the panel: it pops in on "Show" and fades on "Hide".
Handle<ChangeUINotification> BuildChangeMessage(Scene& scene, GameObject& panel) {
    // Hung from the panel's top edge by its own bottom edge, 14 units up, so it lies outside the
    // panel's rectangle. It is still the panel's child and disappears with it.
    GameObject& line =
        Element(scene, panel, "Message",
                UIRect::Anchored(UIRect::kTop, UIRect::kBottom, {0, 14}, {1000, 76}));
    UIImage& back = line.AddComponent<UIImage>(palette::kHudWarning, 16.0f);
    // The line only informs, so it lets presses through to whatever lies behind it.
    back.raycastTarget = false;
    GameObject& text = Element(scene, line, "Message Text", UIRect::Stretch({16, 4, 16, 4}));
    TextLabel& label = Label(text, 42.0f, TextAnchor::MiddleCenter, palette::kHudText);
    label.bold = true;
    // Unseen until a message comes.
    const float backAlpha = back.color.a;
    // The line is hidden by its alpha and stays active, so its animator and notification component
    // remain switched on. The background's own alpha has to be read before this, or the fade would
    // multiply by zero and the background would stay unseen.
    back.color.a = 0.0f;
    label.color.a = 0.0f;
    // Applies one step of either clip. The background reaches its own palette opacity, not full
    // opacity, while the text goes up to 1: at an alpha of 0.5 the background has half its usual
    // opacity and the text 0.5. The components are looked up on the object handed in, so the clips
    // keep no references to them.
    auto fade = [backAlpha](GameObject& object, float alpha, float scale) {
        object.SetLocalScale({scale, scale, 1.0f});
        if (auto* image = object.GetComponent<UIImage>()) {
            image->color.a = backAlpha * alpha;
        }
        if (auto* words = object.GetComponentInChildren<TextLabel>(true)) {
            words->color.a = alpha;
        }
    };
    Animator& animator = line.AddComponent<Animator>();
    // The easing starts fast and slows down. Halfway, at t = 0.5, eased is 0.5 * 1.5 = 0.75 and
    // the scale is 0.85 + 0.15 * 0.75 = 0.9625; at t = 1 both are exactly 1.
    animator.AddClip("Show", 0.25f, [fade](GameObject& object, float t) {
        const float eased = t * (2.0f - t);
        fade(object, eased, 0.85f + 0.15f * eased);
    });
    // Starts at full alpha and scale 1, which is where "Show" ends, so playing one after the other
    // makes no jump. The size stays put while the line fades.
    animator.AddClip("Hide", 0.35f,
                     [fade](GameObject& object, float t) { fade(object, 1.0f - t, 1.0f); });
    animator.AddTrigger("Show", "Show");
    animator.AddTrigger("Hide", "Hide");
    return Handle<ChangeUINotification>(
        line.AddComponent<ChangeUINotification>(ChangeUINotification::Settings{
            .anim = Handle<Animator>(animator), .messageText = Handle<TextLabel>(label)}));
}

// The change panel, along the bottom of the screen while the player counts out the change: one
// button per denomination, smallest first, then reset and confirm. The register's view keeps the
// belt, the tray, its screen and the customer above it.
Handle<aisle::ChangeUI> BuildChangePanel(Scene& scene, GameObject& root) {
    std::vector<ChangeMoneySO*> denominations =
        scene.Service<AssetRegistry>().All<ChangeMoneySO>(ChangeMoneySO::kKind);
    // Sets the order of the buttons from left to right, whatever order the registry gives. Two
    // assets of equal amount keep their registry order, so the row comes out the same on each run
    // with the same assets.
    std::stable_sort(denominations.begin(), denominations.end(),
                     [](const ChangeMoneySO* a, const ChangeMoneySO* b) {
                         return a->moneyAmount < b->moneyAmount;
                     });
    constexpr Vector2 kButton{124, 92};
    constexpr float kGap = 12.0f;
    constexpr float kMargin = 24.0f;
    // The panel is never narrower than eight buttons need: 8 * 124 + 7 * 12 + 2 * 24 = 1124 units.
    // That floor also protects the title below, whose width is the panel's less 800; here 324, but
    // with only a few denominations it would drop below zero. Ten denominations give 1396.
    const float count = static_cast<float>(std::max<std::size_t>(denominations.size(), 8));
    const float width = count * kButton.x + (count - 1) * kGap + 2 * kMargin;

    // The height holds two rows: the money buttons take 22 + 92 = 114 units from the top, and
    // reset and confirm take 20 + 88 = 108 from the bottom, which leaves 14 of the 236 between
    // them.
    GameObject& panel =
        Element(scene, root, "Change Panel",
                UIRect::Anchored(UIRect::kBottom, UIRect::kBottom, {0, 20}, {width, 236}));
    panel.AddComponent<UIImage>(palette::kHudShade, 22.0f);
    const Locale& locale = scene.Service<Locale>();
    std::vector<Handle<ChangeMoneyButton>> buttons;
    for (std::size_t i = 0; i < denominations.size(); ++i) {
        const ChangeMoneySO* denomination = denominations[i];
        const std::string caption = DenominationLabel(locale, denomination->moneyAmount);
        // Button i starts at 24 + i * 136 from the left edge. With eight, the last starts at 976
        // and ends at 1100, which leaves the same 24 margin on the right. With fewer, the row
        // stays at the left and the rest is empty.
        GameObject& object = Element(
            scene, panel, caption.c_str(),
            UIRect::Anchored(UIRect::kTopLeft, UIRect::kTopLeft,
                             {kMargin + static_cast<float>(i) * (kButton.x + kGap), -22}, kButton));
        object.AddComponent<UIImage>(
            denomination->moneyAmount < 1.0f ? palette::kCoinButton : palette::kNoteButton, 12.0f);
        object.AddComponent<UIButtonControl>();
        GameObject& amount = Element(scene, object, "Amount", UIRect::Stretch({4, 4, 4, 4}));
        TextLabel& text = Label(amount, 34.0f, TextAnchor::MiddleCenter, palette::kPanelText);
        // Plain text instead of a translated key, since an amount has no entry in the table. It is
        // formatted once, with the locale as it is while the HUD is built.
        text.text = caption;
        text.bold = true;
        text.wrap = false;
        text.minFontSize = 20.0f;
        // The button gets a pointer to the registry's asset, not a copy, so the asset has to
        // outlive the button. The handles are gathered in the sorted order, smallest first.
        buttons.emplace_back(object.AddComponent<ChangeMoneyButton>(
            ChangeMoneyButton::Settings{.changeMoneySO = denomination}));
    }
    GameObject& reset =
        Button(scene, panel, "Reset Button", "change_reset",
               UIRect::Anchored(UIRect::kBottomLeft, UIRect::kBottomLeft, {kMargin, 20}, {340, 88}),
               palette::kPanelButton, palette::kPanelText);
    GameObject& confirm = Button(
        scene, panel, "Confirm Button", "change_confirm",
        UIRect::Anchored(UIRect::kBottomRight, UIRect::kBottomRight, {-kMargin, 20}, {340, 88}),
        palette::kHudAccent, palette::kHudText);
    // Fills the gap between the two buttons. Reset and confirm each reach 364 units in from their
    // side, leaving the width less 728; the title takes the width less 800, so 36 units stay clear
    // on either side however wide the panel is.
    GameObject& title = LocalizedLabel(
        scene, panel, "change_title",
        UIRect::Anchored(UIRect::kBottom, UIRect::kBottom, {0, 20}, {width - 800, 88}), 36.0f,
        TextAnchor::MiddleCenter, palette::kHudText);
    title.GetComponent<TextLabel>()->minFontSize = 22.0f;
    const Handle<ChangeUINotification> message = BuildChangeMessage(scene, panel);

    // Created after the buttons and the message line, because its settings need their handles. The
    // button list is moved into it, so the local one must not be used from here on.
    aisle::ChangeUI& changeUi = panel.AddComponent<aisle::ChangeUI>(aisle::ChangeUI::Settings{
        // Listed, since the register and the tray attach to them while the panel is hidden.
        .changeMoneyButtons = std::move(buttons),
        .resetButton = Handle<UIButtonControl>(reset.GetComponent<UIButtonControl>()),
        .confirmChange = Handle<UIButtonControl>(confirm.GetComponent<UIButtonControl>()),
        .notification = message,
    });
    panel.SetActive(false);  // the register shows it when the customer has paid
    return Handle<aisle::ChangeUI>(changeUi);
}

// The GamePanel component goes on before its children exist, and its fields are filled in one by
// one as they are built. Until this function returns, some of its handles are still unset, so
// nothing should use the panel earlier.
Handle<GamePanel> BuildGamePanel(Scene& scene, GameObject& canvas) {
    GameObject& root = Element(scene, canvas, "Game Panel", UIRect::Stretch());
    GamePanel& panel = root.AddComponent<GamePanel>();

    GameObject& aim = Element(scene, root, "Aim",
                              UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0, 0}, {10, 10}));
    // A corner radius of half the size turns the 10 by 10 square into a round dot. It must not
    // catch presses, since it sits in the middle of the screen over whatever is there.
    aim.AddComponent<UIImage>(Color{1.0f, 1.0f, 1.0f, 0.85f}, 5.0f).raycastTarget = false;
    panel.Aim = Handle<UIElement>(aim.AddComponent<UIElement>());

    // Hung by its top edge 30 units below the screen's centre, with the text aligned to the top,
    // so the name starts just under the aim dot and leaves it clear.
    GameObject& name =
        Element(scene, root, "Interactable Name",
                UIRect::Anchored(UIRect::kCenter, UIRect::kTop, {0, -30}, {900, 50}));
    Label(name, 36.0f, TextAnchor::UpperCenter, palette::kHudText);
    panel.InteractableName = Handle<UIText>(name.AddComponent<UIText>());

    // Both tips share one place, so they would overlap if shown together. That strip, 150 to 210
    // units above the bottom, also lies within the change panel's 20 to 256; the change panel is
    // built later and is therefore drawn over a tip that is still showing.
    auto tip = [&](const char* key) {
        GameObject& object =
            LocalizedLabel(scene, root, key,
                           UIRect::Anchored(UIRect::kBottom, UIRect::kBottom, {0, 150}, {1200, 60}),
                           40.0f, TextAnchor::MiddleCenter, palette::kHudText);
        UIText& text = object.AddComponent<UIText>();
        object.SetActive(false);  // the checkout shows them
        return Handle<UIText>(text);
    };
    panel.ScanProductsTipText = tip("scan_products_tip");
    panel.TakeMoneyTipText = tip("take_money_tip");

    // Button gives it a control but no UIButton, which is the type the game panel holds, so that
    // is added here. No action is attached: it is for whoever gets the button from the panel.
    GameObject& leave =
        Button(scene, root, "Leave Checkout Button", "leave_checkout",
               UIRect::Anchored(UIRect::kBottomRight, UIRect::kBottomRight, {-60, 60}, {280, 96}),
               palette::kHudAccent, palette::kHudText);
    panel.LeaveCheckOutButton = Handle<UIButton>(leave.AddComponent<UIButton>());
    leave.SetActive(false);
    panel.ChangeUI = BuildChangePanel(scene, root);
    return Handle<GamePanel>(panel);
}

// The root covers the whole canvas and has no image of its own, so the money box, the pop-up and
// the notification can each be anchored to a different edge of the screen.
Handle<StatsPanel> BuildStatsPanel(Scene& scene, GameObject& canvas) {
    GameObject& root = Element(scene, canvas, "Stats Panel", UIRect::Stretch());

    GameObject& moneyBox =
        Element(scene, root, "Money",
                UIRect::Anchored(UIRect::kTopLeft, UIRect::kTopLeft, {40, -40}, {320, 90}));
    moneyBox.AddComponent<UIImage>(palette::kHudShade, 18.0f).raycastTarget = false;
    GameObject& money = Element(scene, moneyBox, "Money Text", UIRect::Stretch({24, 8, 24, 8}));
    TextLabel& moneyTxt = Label(money, 52.0f, TextAnchor::MiddleLeft, palette::kHudMoney);
    moneyTxt.bold = true;

    // The pop-up of an amount earned rises from under the money and fades out.
    GameObject& popUp =
        Element(scene, root, "Add Money Text",
                UIRect::Anchored(UIRect::kTopLeft, UIRect::kTopLeft, {64, -140}, {320, 60}));
    TextLabel& popUpText = Label(popUp, 44.0f, TextAnchor::MiddleLeft, palette::kHudMoney);
    popUpText.bold = true;
    Animator& animator = popUp.AddComponent<Animator>();
    // Position and alpha are set outright from t and not added to, so each replay starts from the
    // same place without a reset.
    animator.AddClip("Add Money", 1.2f, [](GameObject& object, float t) {
        if (auto* rect = object.GetComponent<UIRect>()) {
            // Repeats the -140 of the element's layout above; change the two together or the
            // pop-up jumps when the clip starts. It climbs to -115 halfway and to -90 at the end.
            rect->anchoredPosition.y = -140.0f + 50.0f * t;
        }
        if (auto* label = object.GetComponent<TextLabel>()) {
            // Solid for the first 60 percent of the clip, about 0.72 seconds, then fading evenly:
            // at t = 0.8 the alpha is 1 - 0.2 / 0.4 = 0.5, and at t = 1 it is 0.
            label->color.a = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
        }
    });
    animator.AddTrigger("Add Money", "Add Money");
    popUp.SetActive(false);

    // Left active, unlike the pop-up: it has no background and its text is empty, so nothing is
    // seen until something is written to it.
    GameObject& notification =
        Element(scene, root, "Notification",
                UIRect::Anchored(UIRect::kTop, UIRect::kTop, {0, -150}, {1400, 70}));
    TextLabel& notificationText =
        Label(notification, 44.0f, TextAnchor::MiddleCenter, palette::kHudText);
    notificationText.bold = true;

    StatsPanel& panel = root.AddComponent<StatsPanel>(StatsPanel::Settings{
        .moneyTxt = Handle<TextLabel>(moneyTxt),
        .addMoneyText = Handle<TextLabel>(popUpText),
        .addMoneyTextAnim = Handle<Animator>(animator),
        .notificationText = Handle<TextLabel>(notificationText),
    });
    root.AddComponent<SaveNotice>();
    return Handle<StatsPanel>(panel);
}

Handle<UIText> BuildDebugText(Scene& scene, GameObject& canvas) {
    GameObject& debug =
        Element(scene, canvas, "Debug Text",
                UIRect::Anchored(UIRect::kBottomLeft, UIRect::kBottomLeft, {30, 20}, {600, 40}));
    Label(debug, 26.0f, TextAnchor::LowerLeft, Color{1.0f, 1.0f, 1.0f, 0.7f});
    return Handle<UIText>(debug.AddComponent<UIText>());
}

// The twelve languages of the game, each under its own name.
struct LanguageChoice {
    SystemLanguage language;
    const char* name;
};

// The order here is the order of the grid, row by row in threes. Twelve entries make four rows,
// which end at 70 + 4 * 88 + 3 * 14 = 464 of the panel's 470 units, so a thirteenth would need a
// taller panel or another column.
constexpr LanguageChoice kLanguages[] = {
    {SystemLanguage::English, "English"},       {SystemLanguage::Russian, "Русский"},
    {SystemLanguage::French, "Français"},       {SystemLanguage::German, "Deutsch"},
    {SystemLanguage::Spanish, "Español"},       {SystemLanguage::Arabic, "العربية"},
    {SystemLanguage::Portuguese, "Português"},  {SystemLanguage::Indonesian, "Bahasa Indonesia"},
    {SystemLanguage::Polish, "Polski"},         {SystemLanguage::Italian, "Italiano"},
    {SystemLanguage::Vietnamese, "Tiếng Việt"}, {SystemLanguage::Czech, "Čeština"},
};

void BuildLanguagePanel(Scene& scene, GameObject& parent) {
    GameObject& root = Element(scene, parent, "Language Panel",
                               UIRect::Anchored(UIRect::kTop, UIRect::kTop, {0, -150}, {860, 470}));
    root.AddComponent<LanguagePanel>();
    LocalizedLabel(scene, root, "language_title",
                   UIRect::Anchored(UIRect::kTop, UIRect::kTop, {0, 0}, {860, 50}), 36.0f,
                   TextAnchor::MiddleCenter, palette::kPanelText);

    constexpr int kColumns = 3;
    constexpr Vector2 kCell{276, 88};
    for (int i = 0; i < static_cast<int>(std::size(kLanguages)); ++i) {
        const LanguageChoice& choice = kLanguages[i];
        // Columns count from the middle one and rows go down in whole steps of integer division.
        // For i = 7 the column is 7 % 3 - 1 = 0 and the row 7 / 3 = 2, which gives x = 0 and y =
        // -70 - 2 * 102 = -274. Three cells and two gaps, 3 * 276 + 2 * 16, are exactly the
        // panel's 860.
        const Vector2 at{(i % kColumns - 1) * (kCell.x + 16),
                         -70.0f - (i / kColumns) * (kCell.y + 14)};
        GameObject& toggle = Element(scene, root, choice.name,
                                     UIRect::Anchored(UIRect::kTop, UIRect::kTop, at, kCell));
        toggle.AddComponent<UIImage>(palette::kPanelButton, 12.0f);
        toggle.AddComponent<UIButtonControl>();
        GameObject& caption = Element(scene, toggle, "Name", UIRect::Stretch({50, 4, 10, 4}));
        // Written directly and not through the translation table, so a player who cannot read the
        // current language still finds their own. The left inset of 50 clears the mark, which ends
        // at 14 + 26 = 40.
        Label(caption, 30.0f, TextAnchor::MiddleLeft, palette::kPanelText).text = choice.name;

        GameObject& mark =
            Element(scene, toggle, "Mark",
                    UIRect::Anchored(UIRect::kLeft, UIRect::kLeft, {14, 0}, {26, 26}));
        mark.AddComponent<UIImage>(palette::kHudAccent, 13.0f).raycastTarget = false;
        // The toggle is handed its mark to work with. The marks are all left active here; nothing
        // in this loop decides which language is the current one.
        toggle.AddComponent<LanguageToggle>(LanguageToggle::Settings{
            .mark = Handle<GameObject>(mark), .language = choice.language});
    }
}

// From top to bottom the 900 units hold the title at 30 to 100, the languages at 150 to 620, the
// privacy link at 680 to 764 and the close button at 784 to 868. A taller language panel has 60
// units to spare before it meets the link. No handle is returned, since the panel is opened and
// closed by the two buttons wired here.
void BuildSettings(Scene& scene, GameObject& canvas) {
    GameObject& panelObject =
        Element(scene, canvas, "Settings Panel",
                UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0, 0}, {940, 900}));
    panelObject.AddComponent<UIImage>(palette::kPanel, 26.0f);
    SettingsPanel& panel = panelObject.AddComponent<SettingsPanel>();
    LocalizedLabel(scene, panelObject, "settings_title",
                   UIRect::Anchored(UIRect::kTop, UIRect::kTop, {0, -30}, {900, 70}), 52.0f,
                   TextAnchor::MiddleCenter, palette::kPanelText, true);
    BuildLanguagePanel(scene, panelObject);

    GameObject& link =
        Button(scene, panelObject, "Privacy Policy Button", "privacy_policy",
               UIRect::Anchored(UIRect::kBottom, UIRect::kBottom, {0, 136}, {600, 84}),
               palette::kPanelButton, palette::kPanelText);
    link.AddComponent<OpenUrlButton>(Hud::kPrivacyPolicyUrl);

    GameObject& close =
        Button(scene, panelObject, "Close Button", "close_button",
               UIRect::Anchored(UIRect::kBottom, UIRect::kBottom, {0, 32}, {320, 84}),
               palette::kHudAccent, palette::kHudText);
    // Shared by both listeners in place of a reference. The open button is not part of the panel
    // and could still be pressed once the panel is gone, so each press resolves the handle first.
    Handle<SettingsPanel> settings(panel);
    close.GetComponent<UIButtonControl>()->AddContentListener([settings] {
        if (SettingsPanel* live = settings.Get())
            live->Hide();
    });
    panelObject.SetActive(false);

    // A child of the canvas and not of the panel: inside the panel it would be hidden along with
    // it, and there would be no way to open the settings.
    GameObject& open =
        Button(scene, canvas, "Settings Button", "settings_button",
               UIRect::Anchored(UIRect::kTopRight, UIRect::kTopRight, {-40, -40}, {260, 84}),
               palette::kHudShade, palette::kHudText);
    open.GetComponent<UIButtonControl>()->AddContentListener([settings] {
        if (SettingsPanel* live = settings.Get())
            live->Show();
    });
}

// The on-screen touch controls: the stick bottom left, the look pad over the right half, and
// round buttons on the right, named as the input reads them.
struct TouchButtonPlace {
    const char* name;
    const char* caption;  // its text key
    // Measured to the button's centre, so x is negative and y positive. Jump, at -200, 290 with
    // size 200, covers 100 to 300 units from the right edge and 190 to 390 from the bottom.
    Vector2 position;     // from the bottom right corner
    // The diameter: the button is a square whose corner radius is half its size.
    float size;
};

// BuildTouchControls picks the field of MobileControls from the name, so a new row also needs a
// branch there. Without one the button is built and works as a touch button, but MobileControls
// gets no handle to it.
constexpr TouchButtonPlace kTouchButtons[] = {
    {touch_buttons::kJump, "touch_jump", {-200, 290}, 200},
    {touch_buttons::kInteract, "touch_interact", {-440, 220}, 170},
    {touch_buttons::kThrow, "touch_throw", {-390, 460}, 150},
    {touch_buttons::kToggleBuildMode, "touch_build_mode", {-140, 560}, 150},
    {touch_buttons::kBuild, "touch_build", {-140, 725}, 130},
    {touch_buttons::kRotate, "touch_rotate", {-140, 875}, 120},
    {touch_buttons::kDestroy, "touch_destroy", {-310, 790}, 130},
};

// The building-mode button shows a cancel badge while building: a second press leaves the mode.
Handle<UIElement> BuildCancelIcon(Scene& scene, GameObject& button, float size) {
    // The badge's centre is moved in from the button's top right corner by 12 percent of its size,
    // 18 units for a size of 150. That puts it near the rim of the round button instead of out at
    // the corner of its square.
    GameObject& icon = Element(scene, button, "Cancel Icon",
                               UIRect::Anchored(UIRect::kTopRight, UIRect::kCenter,
                                                {-size * 0.12f, -size * 0.12f}, {56, 56}));
    icon.AddComponent<UIImage>(palette::kHudCancel, 28.0f).raycastTarget = false;
    GameObject& cross = Element(scene, icon, "Cross", UIRect::Stretch());
    Label(cross, 34.0f, TextAnchor::MiddleCenter, palette::kHudText).text = "X";
    cross.GetComponent<TextLabel>()->bold = true;
    icon.SetActive(false);
    return Handle<UIElement>(icon.AddComponent<UIElement>());
}

Handle<MobileControls> BuildTouchControls(Scene& scene, GameObject& canvas) {
    // Takes the full list of button names, not just those in the table above, and copies them into
    // strings of its own. A name in the table should therefore also be in touch_buttons::kAll.
    TouchControlsKit::Install(
        scene, std::vector<std::string>(touch_buttons::kAll.begin(), touch_buttons::kAll.end()));
    // Two nested elements that both fill the canvas: the layout holds what is seen and can be
    // switched off, while the root carries the components that have to keep running when it is.
    GameObject& root = Element(scene, canvas, "Touch Controls", UIRect::Stretch());
    GameObject& layout = Element(scene, root, "Layout", UIRect::Stretch());
    root.AddComponent<TouchControlsLayout>(Handle<GameObject>(layout));

    // The anchors span the right half at full height, and with no extra size the pad fits exactly
    // that on a screen of any shape. It is built before the buttons, which lie over it and so get
    // their presses first; built after them, it would cover those in its half.
    GameObject& pad = Element(scene, layout, "Look Pad",
                              Layout{.anchorMin = {0.5f, 0.0f},
                                     .anchorMax = {1.0f, 1.0f},
                                     .pivot = {0.0f, 0.0f},
                                     .sizeDelta = {0.0f, 0.0f}});
    pad.AddComponent<TouchLookPad>();

    // A disc 320 across, centred 300 units from the left and bottom edges, so it covers 140 to 460
    // both ways.
    GameObject& stick =
        Element(scene, layout, "Joystick",
                UIRect::Anchored(UIRect::kBottomLeft, UIRect::kCenter, {300, 300}, {320, 320}));
    stick.AddComponent<UIImage>(Color{1.0f, 1.0f, 1.0f, 0.22f}, 160.0f);
    stick.AddComponent<TouchJoystick>();
    GameObject& knob =
        Element(scene, stick, "Knob",
                UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0, 0}, {140, 140}));
    // The knob lies over the stick's middle, just where a finger lands, so it has to let the press
    // through to the joystick beneath it.
    knob.AddComponent<UIImage>(Color{1.0f, 1.0f, 1.0f, 0.55f}, 70.0f).raycastTarget = false;

    // Each button's screen object, as the visibility of the buttons knows it.
    MobileControls::Settings shown{.joystick = Handle<UIElement>(stick.AddComponent<UIElement>())};
    for (const TouchButtonPlace& place : kTouchButtons) {
        GameObject& button = Element(scene, layout, place.name,
                                     UIRect::Anchored(UIRect::kBottomRight, UIRect::kCenter,
                                                      place.position, {place.size, place.size}));
        button.AddComponent<UIImage>(Color{1.0f, 1.0f, 1.0f, 0.35f}, place.size / 2);
        button.AddComponent<TouchButton>(place.name);
        // The two sizes of text follow the size of the button: those of 150 and up start at 30,
        // those of 130 and 120 at 22. Either can shrink to the minimum set below.
        GameObject& caption = LocalizedLabel(
            scene, button, place.caption, UIRect::Stretch({8, 0, 8, 0}),
            place.size > 140 ? 30.0f : 22.0f, TextAnchor::MiddleCenter, palette::kHudText);
        // Some languages' words are longer than the round button is wide.
        caption.GetComponent<TextLabel>()->minFontSize = 14.0f;

        // A string, so that the comparisons below go by the characters; comparing two plain
        // character pointers would compare addresses.
        const std::string name = place.name;
        // This button gets a ToggleBuildButton where the others get a plain UIElement, so it
        // leaves the loop's body early. Its cancel icon is an argument of the component's
        // constructor and is therefore built first.
        if (name == touch_buttons::kToggleBuildMode) {
            shown.toggleBuildModeButton = Handle<ToggleBuildButton>(
                button.AddComponent<ToggleBuildButton>(BuildCancelIcon(scene, button, place.size)));
            continue;
        }
        // Added to the button before anything hides it. The chain below only decides which field
        // of the settings receives this handle.
        const Handle<UIElement> element(button.AddComponent<UIElement>());
        if (name == touch_buttons::kInteract) {
            shown.interactButton = element;
        } else if (name == touch_buttons::kThrow) {
            shown.throwButton = element;
        } else if (name == touch_buttons::kDestroy) {
            shown.destroyButton = element;
        } else if (name == touch_buttons::kBuild) {
            shown.buildButton = element;
        } else if (name == touch_buttons::kJump) {
            shown.jumpButton = element;
        } else if (name == touch_buttons::kRotate) {
            // Only building mode shows it; nothing hides it at the start.
            shown.rotateButton = element;
            button.SetActive(false);
        }
    }
    layout.SetActive(false);
    // On the root, which stays active while the layout is hidden, so the buttons are right
    // whenever the layout shows.
    return Handle<MobileControls>(root.AddComponent<MobileControls>(shown));
}

// The computer's panel: the main screen with the way to the market and the close button, and
// the market with its products and furniture tabs of order slots. Drawn over the store in the
// middle of the screen; the market, built after the main screen, covers it while both show.

// Low enough that the notification line above it stays clear.
constexpr Vector2 kComputerPanelSize{1400, 820};
// The panel reaches 325 units above the screen's centre and 495 below it, since half its height,
// 410, is moved down by 85.
constexpr Vector2 kComputerPanelAt{0, -85};
// Sized for two rows of four in a tab of 1320 by 580 units: four across take 4 * 300 + 3 * 26 =
// 1278, two down take 2 * 270 + 26 = 566. A ninth slot would start a third row below the tab's
// area.
constexpr Vector2 kOrderSlotSize{300, 270};

// A button of the computer panel: its face and caption, the game's button on it for listeners
// of its taps, and the content's own action.
GameObject& ComputerButton(Scene& scene, GameObject& parent, const char* name, const char* key,
                           const Layout& layout, const Color& face, const Color& text,
                           std::function<void()> action) {
    // The action is stored with the button and runs long after the builder has returned, so it
    // must capture handles by value and not references to the builder's locals.
    GameObject& button = Button(scene, parent, name, key, layout, face, text);
    button.AddComponent<UIButton>();
    button.GetComponent<UIButtonControl>()->AddContentListener(std::move(action));
    return button;
}

// The parts every order slot has: its card, icon, name, price and order button.
struct OrderSlotParts {
    // A plain pointer, meant just for adding the slot's component while the card is being built.
    // The other parts are handles because the slot keeps them.
    GameObject* card = nullptr;
    Handle<UIImage> icon;
    Handle<TextLabel> name;
    Handle<TextLabel> price;
    Handle<UIImage> orderButton;
};

OrderSlotParts BuildOrderSlotCard(Scene& scene, GameObject& parent, const std::string& name,
                                  int index, const Color& iconColor) {
    constexpr int kColumns = 4;
    constexpr float kGap = 26.0f;
    // Columns are centred by taking 1.5 from the column number. Index 5 is column 1 of row 1, so x
    // = -0.5 * 326 = -163 and y = -296.
    const Vector2 at{(static_cast<float>(index % kColumns) - 1.5f) * (kOrderSlotSize.x + kGap),
                     -static_cast<float>(index / kColumns) * (kOrderSlotSize.y + kGap)};
    OrderSlotParts parts;
    GameObject& card = Element(scene, parent, name.c_str(),
                               UIRect::Anchored(UIRect::kTop, UIRect::kTop, at, kOrderSlotSize));
    card.AddComponent<UIImage>(palette::kPanelButton, 16.0f).raycastTarget = false;
    parts.card = &card;

    // Down the card's 270 units come the icon at 14 to 94, the name at 98 to 134, the price at 166
    // to 198 and the order button at 204 to 260. The gap from 136 to 164 is where
    // BuildProductSlots puts the count in the box; a furniture card leaves it empty.
    GameObject& icon = Element(scene, card, "Icon",
                               UIRect::Anchored(UIRect::kTop, UIRect::kTop, {0, -14}, {80, 80}));
    UIImage& iconImage = icon.AddComponent<UIImage>(iconColor, 10.0f);
    iconImage.raycastTarget = false;
    parts.icon = Handle<UIImage>(iconImage);

    GameObject& title = Element(scene, card, "Name",
                                UIRect::Anchored(UIRect::kTop, UIRect::kTop, {0, -98}, {280, 36}));
    TextLabel& titleText = Label(title, 30.0f, TextAnchor::MiddleCenter, palette::kPanelText);
    titleText.bold = true;
    titleText.minFontSize = 20.0f;
    parts.name = Handle<TextLabel>(titleText);

    GameObject& price = Element(scene, card, "Price",
                                UIRect::Anchored(UIRect::kTop, UIRect::kTop, {0, -166}, {280, 32}));
    TextLabel& priceText = Label(price, 32.0f, TextAnchor::MiddleCenter, palette::kPanelText);
    priceText.bold = true;
    parts.price = Handle<TextLabel>(priceText);

    GameObject& order =
        Element(scene, card, "Order Button",
                UIRect::Anchored(UIRect::kBottom, UIRect::kBottom, {0, 10}, {220, 56}));
    // Starts in the colour of an item that can be bought. The slot receives this image along with
    // both colours, so it can switch between them.
    UIImage& orderImage = order.AddComponent<UIImage>(palette::kOrderAvailable, 12.0f);
    order.AddComponent<UIButtonControl>();
    order.AddComponent<UIButton>();
    LocalizedLabel(scene, order, "order_button", UIRect::Stretch({8, 4, 8, 4}), 30.0f,
                   TextAnchor::MiddleCenter, palette::kHudText)
        .GetComponent<TextLabel>()
        ->minFontSize = 18.0f;
    parts.orderButton = Handle<UIImage>(orderImage);
    return parts;
}

// Presses the slot's order button through to its TryBuy.
template <typename Slot>
void BindOrderButton(const OrderSlotParts& parts, Slot& slot) {
    // One template serves both kinds of slot, as all it needs is a TryBuy. It must be called right
    // after the card is built, since the order button's handle is resolved below without a check.
    // The listener checks the slot at each press.
    const Handle<Slot> bound(slot);
    parts.orderButton.Get()->Owner().GetComponent<UIButtonControl>()->AddContentListener([bound] {
        if (Slot* live = bound.Get())
            live->TryBuy();
    });
}

void BuildProductSlots(Scene& scene, GameObject& tab) {
    const std::vector<const ProductSO*> catalogue =
        ProductCatalogue::Load(scene.Service<AssetRegistry>());
    for (int i = 0; i < static_cast<int>(catalogue.size()); ++i) {
        // A reference to the registry's asset. The slot below keeps a pointer to it, so the asset
        // must live as long as the slot.
        const ProductSO& product = *catalogue[static_cast<std::size_t>(i)];
        // Without a picture the icon is a square in the product's own colour.
        const Color icon = product.Icon.empty() ? product.color : palette::kHudText;
        const OrderSlotParts parts =
            BuildOrderSlotCard(scene, tab, "Product Slot " + product.ProductName, i, icon);
        GameObject& card = *parts.card;

        // Caption and count read as one line although they are two labels: the caption covers -130
        // to 70 and is aligned right, the count covers 70 to 130 and is aligned left, so they meet
        // at 70. Move one and the other has to follow.
        GameObject& caption =
            LocalizedLabel(scene, card, "in_box",
                           UIRect::Anchored(UIRect::kTop, UIRect::kTop, {-30, -136}, {200, 28}),
                           24.0f, TextAnchor::MiddleRight, palette::kPanelText);
        caption.GetComponent<TextLabel>()->minFontSize = 16.0f;
        GameObject& count =
            Element(scene, card, "Count In Box",
                    UIRect::Anchored(UIRect::kTop, UIRect::kTop, {100, -136}, {60, 28}));
        TextLabel& countText = Label(count, 26.0f, TextAnchor::MiddleLeft, palette::kPanelText);
        countText.bold = true;

        ProductSlotUI& slot = card.AddComponent<ProductSlotUI>(ItemSlotUI::Settings{
            .productSO = &product,
            .availableColor = palette::kOrderAvailable,
            .unavailableColor = palette::kOrderUnavailable,
            .orderBtnImg = parts.orderButton,
            .productNameTxt = parts.name,
            .countInBoxTxt = Handle<TextLabel>(countText),
            .boxPriceTxt = parts.price,
            .iconImg = parts.icon,
        });
        BindOrderButton(parts, slot);
    }
}

// The handles are returned because the furniture tab is hidden before the market is first shown,
// so the market screen is given its slots outright. The product slots need no such list, as their
// tab is open at that time.
std::vector<Handle<FurnitureSlotUI>> BuildFurnitureSlots(Scene& scene, GameObject& tab) {
    std::vector<Handle<FurnitureSlotUI>> slots;
    const std::vector<FurnitureSO*> furniture =
        scene.Service<AssetRegistry>().All<FurnitureSO>(FurnitureSO::kKind);
    for (int i = 0; i < static_cast<int>(furniture.size()); ++i) {
        const FurnitureSO& item = *furniture[static_cast<std::size_t>(i)];
        const Color icon = item.Icon.empty() ? palette::kShelfFrame : palette::kHudText;
        const OrderSlotParts parts =
            BuildOrderSlotCard(scene, tab, "Furniture Slot " + item.Name, i, icon);
        FurnitureSlotUI& slot = parts.card->AddComponent<FurnitureSlotUI>(FurnitureSlotUI::Settings{
            .furnitureSO = &item,
            .availableColor = palette::kOrderAvailable,
            .unavailableColor = palette::kOrderUnavailable,
            .orderBtnImg = parts.orderButton,
            .furnitureNameTxt = parts.name,
            .priceText = parts.price,
            .iconImg = parts.icon,
        });
        BindOrderButton(parts, slot);
        slots.emplace_back(slot);
    }
    return slots;
}

// A tab button: a caption with a bar under it, both in the tab's colour.
Handle<CategoryBtn> BuildCategoryTab(Scene& scene, GameObject& parent, const char* name,
                                     const char* key, float x, bool open) {
    // The x is the tab's centre. At -180 and 180 the two 340-wide tabs cover -350 to -10 and 10 to
    // 350, with 20 units between them.
    GameObject& tab = Element(scene, parent, name,
                              UIRect::Anchored(UIRect::kTop, UIRect::kTop, {x, -30}, {340, 84}));
    tab.AddComponent<UIImage>(palette::kPanelButton, 12.0f);
    tab.AddComponent<UIButtonControl>();
    tab.AddComponent<UIButton>();
    // The flag sets just the starting colour; which tab's content is visible is set in
    // BuildComputerPanel. The two have to agree, or the wrong tab looks open at first.
    const Color color = open ? palette::kTabActive : palette::kTabInactive;
    GameObject& caption = LocalizedLabel(scene, tab, key, UIRect::Stretch({10, 4, 10, 14}), 34.0f,
                                         TextAnchor::MiddleCenter, color);
    caption.GetComponent<TextLabel>()->bold = true;
    GameObject& bar = Element(scene, tab, "Icon",
                              UIRect::Anchored(UIRect::kBottom, UIRect::kBottom, {0, 8}, {200, 8}));
    UIImage& barImage = bar.AddComponent<UIImage>(color, 4.0f);
    barImage.raycastTarget = false;
    return Handle<CategoryBtn>(tab.AddComponent<CategoryBtn>(CategoryBtn::Settings{
        .icon = Handle<UIImage>(barImage),
        .activeColor = palette::kTabActive,
        .inactiveColor = palette::kTabInactive,
        .labelText = Handle<TextLabel>(*caption.GetComponent<TextLabel>()),
    }));
}

Handle<ComputerPanel> BuildComputerPanel(Scene& scene, GameObject& canvas) {
    GameObject& root = Element(
        scene, canvas, "Computer Panel",
        UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, kComputerPanelAt, kComputerPanelSize));
    root.AddComponent<UIImage>(palette::kPanel, 26.0f);
    GameObject& mainObject = Element(scene, root, "Main Screen", UIRect::Stretch());
    GameObject& marketObject = Element(scene, root, "Market Screen", UIRect::Stretch());
    const Handle<ComputerMainScreen> main(mainObject.AddComponent<ComputerMainScreen>());

    // The market: back, the two tabs, and the tabs' slots. Opaque, so it hides the main screen.
    marketObject.AddComponent<UIImage>(palette::kPanelOpaque, 26.0f);
    // The top inset of 150 clears the tabs, which end at 30 + 84 = 114, and the bottom one of 90
    // clears the cursor hint, which reaches 24 + 56 = 80. Both tabs' contents use this same area,
    // so one of them has to be hidden.
    const Layout tabArea = UIRect::Stretch({40, 150, 40, 90});
    GameObject& productsObject = Element(scene, marketObject, "Products", tabArea);
    GameObject& furnitureObject = Element(scene, marketObject, "Furniture", tabArea);
    const Handle<ComputerProductsSubScreen> products(
        productsObject.AddComponent<ComputerProductsSubScreen>());
    const Handle<ComputerFurnitureSubScreen> furniture(
        furnitureObject.AddComponent<ComputerFurnitureSubScreen>());
    BuildProductSlots(scene, productsObject);
    std::vector<Handle<FurnitureSlotUI>> furnitureSlots =
        BuildFurnitureSlots(scene, furnitureObject);

    const Handle<CategoryBtn> productsTab =
        BuildCategoryTab(scene, marketObject, "Products Tab", "products_tab", -180.0f, true);
    const Handle<CategoryBtn> furnitureTab =
        BuildCategoryTab(scene, marketObject, "Furniture Tab", "furniture_tab", 180.0f, false);
    // Created after the slots, the sub-screens and the tabs, as its settings take the handles of
    // all three.
    const Handle<ComputerMarketScreen> marketScreen(
        marketObject.AddComponent<ComputerMarketScreen>(ComputerMarketScreen::Settings{
            .furnitureSlots = std::move(furnitureSlots),
            .productsSubScreen = products,
            .furnitureSubScreen = furniture,
            .productsCategroyBtn = productsTab,
            .furnitureCategroyBtn = furnitureTab,
        }));
    // The reference capture is fine for this helper, which is used only within this function. The
    // listener it attaches outlives the function, so that one copies the handle, together with the
    // method to call.
    auto bindTab = [&marketScreen](const Handle<CategoryBtn>& tab,
                                   void (ComputerMarketScreen::*open)()) {
        tab.Get()->Owner().GetComponent<UIButtonControl>()->AddContentListener(
            [marketScreen, open] {
                if (ComputerMarketScreen* live = marketScreen.Get())
                    (live->*open)();
            });
    };
    bindTab(productsTab, &ComputerMarketScreen::ShowProdustsSubScreen);
    bindTab(furnitureTab, &ComputerMarketScreen::ShowFurnitureSubScreen);
    // Undoes the market button below: the market goes first, then the main screen is shown. The
    // two handles are checked separately, so one missing screen does not stop the other from being
    // handled.
    ComputerButton(scene, marketObject, "Back Button", "back_button",
                   UIRect::Anchored(UIRect::kTopLeft, UIRect::kTopLeft, {30, -30}, {220, 84}),
                   palette::kPanelButton, palette::kPanelText, [main, marketScreen] {
                       if (ComputerMarketScreen* live = marketScreen.Get())
                           live->Hide();
                       if (ComputerMainScreen* live = main.Get())
                           live->Show();
                   });
    // The products tab is open at the market's first showing, so that every product slot is
    // part of its list.
    furnitureObject.SetActive(false);
    marketObject.SetActive(false);

    // The main screen: the store's computer with the way to the market, and the close button.
    LocalizedLabel(scene, mainObject, "computer_title",
                   UIRect::Anchored(UIRect::kTop, UIRect::kTop, {0, -40}, {1200, 80}), 56.0f,
                   TextAnchor::MiddleCenter, palette::kPanelText, true);
    // Shows the market and does not itself hide the main screen, which the market's opaque
    // background then covers.
    GameObject& marketButton =
        ComputerButton(scene, mainObject, "Market Button", "market_button",
                       UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0, 30}, {520, 200}),
                       palette::kHudAccent, palette::kHudText, [marketScreen] {
                           if (ComputerMarketScreen* live = marketScreen.Get())
                               live->Show();
                       });
    // Button gives its captions a size of 34, too small for the 520 by 200 face of this one.
    marketButton.GetComponentInChildren<TextLabel>()->fontSize = 56.0f;

    // The panel needs both screens' handles, and the close button below needs the panel's, which
    // fixes the order of these steps. The same handle is the function's result.
    ComputerPanel& panel = root.AddComponent<ComputerPanel>(
        ComputerPanel::Settings{.MainScreen = main, .MarketScreen = marketScreen});
    const Handle<ComputerPanel> closing(panel);
    ComputerButton(scene, mainObject, "Close Button", "close_button",
                   UIRect::Anchored(UIRect::kBottom, UIRect::kBottom, {0, 110}, {320, 84}),
                   palette::kHudShade, palette::kHudText, [closing] {
                       if (ComputerPanel* live = closing.Get())
                           live->Hide();
                   });

    // With the cursor locked to the view no button can be clicked: say how to free it.
    GameObject& hint =
        LocalizedLabel(scene, root, "cursor_hint",
                       UIRect::Anchored(UIRect::kBottom, UIRect::kBottom, {0, 24}, {1300, 56}),
                       32.0f, TextAnchor::MiddleCenter, palette::kPanelText);
    hint.GetComponent<TextLabel>()->bold = true;
    // On the root and not on the hint itself, so switching the hint off does not switch this
    // component off too. The hint is built after both screens and is therefore drawn over
    // whichever is showing.
    root.AddComponent<CursorLockHint>(Handle<GameObject>(hint));

    // Done last, so the whole tree is built and wired while the root is still active.
    root.SetActive(false);
    return closing;
}

}  // namespace

void Hud::Build(Scene& scene) {
    GameObject& canvas = scene.CreateObject("HUD Canvas");
    canvas.AddComponent<Canvas>(Canvas::RenderMode::ScreenSpace, 0);

    // From here on the order of the calls is the drawing order: the game panel lies lowest and the
    // tutorial on top. Moving a call changes which part gets a press where two overlap.
    const Handle<GamePanel> gamePanel = BuildGamePanel(scene, canvas);
    const Handle<StatsPanel> statsPanel = BuildStatsPanel(scene, canvas);
    const Handle<UIText> debugText = BuildDebugText(scene, canvas);
    const Handle<MobileControls> mobileControls = BuildTouchControls(scene, canvas);
    // Over the touch controls, so a finger on one of its buttons reaches the button.
    const Handle<ComputerPanel> computerPanel = BuildComputerPanel(scene, canvas);
    // Built after the computer panel, so the settings are drawn over it when both are open. There
    // is no handle to pass on, because the settings' own buttons open and close them.
    BuildSettings(scene, canvas);
    const Handle<TutorialPanel> tutorialPanel = TutorialContent::BuildPanel(scene, canvas);

    // Created last, on an object of its own outside the canvas, once the handles it needs exist.
    // Several of the panels are already hidden by now, and the handles give it a way to reach
    // them.
    scene.CreateObject("UIManager")
        .AddComponent<UIManager>(UIManager::Settings{.gamePanel = gamePanel,
                                                     .computerPanel = computerPanel,
                                                     .statsPanel = statsPanel,
                                                     .debugText = debugText,
                                                     .mobileControls = mobileControls,
                                                     .tutorialPanel = tutorialPanel});
}

}  // namespace aisle
