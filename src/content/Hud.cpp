#include "content/Hud.h"

#include <algorithm>
#include <string>
#include <vector>

#include "checkout/CashMachine.h"
#include "checkout/ChangeMoneyButton.h"
#include "checkout/ChangeMoneySO.h"
#include "checkout/ChangeUI.h"
#include "checkout/ChangeUINotification.h"
#include "content/Palette.h"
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
#include "ui/GamePanel.h"
#include "ui/MoneyText.h"
#include "ui/OpenUrlButton.h"
#include "ui/SettingsPanel.h"
#include "ui/StatsPanel.h"
#include "ui/TouchControlsLayout.h"
#include "ui/UIButton.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace aisle {
namespace {

using Layout = UIRect::Layout;

GameObject& Element(Scene& scene, GameObject& parent, const char* name, const Layout& layout) {
    GameObject& element = scene.CreateObject(name, &parent);
    element.AddComponent<UIRect>(layout);
    return element;
}

TextLabel& Label(GameObject& object, float size, TextAnchor alignment, const Color& color) {
    return object.AddComponent<TextLabel>("", size, alignment, color);
}

// A label that shows a text of the translation table.
GameObject& LocalizedLabel(Scene& scene, GameObject& parent, const char* key, const Layout& layout,
                           float size, TextAnchor alignment, const Color& color,
                           bool upperCase = false) {
    GameObject& object = Element(scene, parent, key, layout);
    Label(object, size, alignment, color);
    object.AddComponent<TextLocalization>(
        TextLocalization::Settings{._itemName = key, ._isUpperCase = upperCase});
    return object;
}

// A rounded button with a localized caption.
GameObject& Button(Scene& scene, GameObject& parent, const char* name, const char* key,
                   const Layout& layout, const Color& face, const Color& text) {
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
    if (amount < 1.0f) {
        return MoneyText(locale, amount);
    }
    return "$" + locale.FormatFixed(amount, 0);
}

// The change panel's message line, over the panel: it pops in on "Show" and fades on "Hide".
Handle<ChangeUINotification> BuildChangeMessage(Scene& scene, GameObject& panel) {
    GameObject& line =
        Element(scene, panel, "Message",
                UIRect::Anchored(UIRect::kTop, UIRect::kBottom, {0, 14}, {1000, 76}));
    UIImage& back = line.AddComponent<UIImage>(palette::kHudWarning, 16.0f);
    back.raycastTarget = false;
    GameObject& text = Element(scene, line, "Message Text", UIRect::Stretch({16, 4, 16, 4}));
    TextLabel& label = Label(text, 42.0f, TextAnchor::MiddleCenter, palette::kHudText);
    label.bold = true;
    // Unseen until a message comes.
    const float backAlpha = back.color.a;
    back.color.a = 0.0f;
    label.color.a = 0.0f;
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
    animator.AddClip("Show", 0.25f, [fade](GameObject& object, float t) {
        const float eased = t * (2.0f - t);
        fade(object, eased, 0.85f + 0.15f * eased);
    });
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
    std::stable_sort(denominations.begin(), denominations.end(),
                     [](const ChangeMoneySO* a, const ChangeMoneySO* b) {
                         return a->moneyAmount < b->moneyAmount;
                     });
    constexpr Vector2 kButton{124, 92};
    constexpr float kGap = 12.0f;
    constexpr float kMargin = 24.0f;
    const float count = static_cast<float>(std::max<std::size_t>(denominations.size(), 8));
    const float width = count * kButton.x + (count - 1) * kGap + 2 * kMargin;

    GameObject& panel =
        Element(scene, root, "Change Panel",
                UIRect::Anchored(UIRect::kBottom, UIRect::kBottom, {0, 20}, {width, 236}));
    panel.AddComponent<UIImage>(palette::kHudShade, 22.0f);
    const Locale& locale = scene.Service<Locale>();
    std::vector<Handle<ChangeMoneyButton>> buttons;
    for (std::size_t i = 0; i < denominations.size(); ++i) {
        const ChangeMoneySO* denomination = denominations[i];
        const std::string caption = DenominationLabel(locale, denomination->moneyAmount);
        GameObject& object = Element(
            scene, panel, caption.c_str(),
            UIRect::Anchored(UIRect::kTopLeft, UIRect::kTopLeft,
                             {kMargin + static_cast<float>(i) * (kButton.x + kGap), -22}, kButton));
        object.AddComponent<UIImage>(
            denomination->moneyAmount < 1.0f ? palette::kCoinButton : palette::kNoteButton, 12.0f);
        object.AddComponent<UIButtonControl>();
        GameObject& amount = Element(scene, object, "Amount", UIRect::Stretch({4, 4, 4, 4}));
        TextLabel& text = Label(amount, 34.0f, TextAnchor::MiddleCenter, palette::kPanelText);
        text.text = caption;
        text.bold = true;
        text.wrap = false;
        text.minFontSize = 20.0f;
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
    GameObject& title = LocalizedLabel(
        scene, panel, "change_title",
        UIRect::Anchored(UIRect::kBottom, UIRect::kBottom, {0, 20}, {width - 800, 88}), 36.0f,
        TextAnchor::MiddleCenter, palette::kHudText);
    title.GetComponent<TextLabel>()->minFontSize = 22.0f;
    const Handle<ChangeUINotification> message = BuildChangeMessage(scene, panel);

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

Handle<GamePanel> BuildGamePanel(Scene& scene, GameObject& canvas) {
    GameObject& root = Element(scene, canvas, "Game Panel", UIRect::Stretch());
    GamePanel& panel = root.AddComponent<GamePanel>();

    GameObject& aim = Element(scene, root, "Aim",
                              UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0, 0}, {10, 10}));
    aim.AddComponent<UIImage>(Color{1.0f, 1.0f, 1.0f, 0.85f}, 5.0f).raycastTarget = false;
    panel.Aim = Handle<UIElement>(aim.AddComponent<UIElement>());

    GameObject& name =
        Element(scene, root, "Interactable Name",
                UIRect::Anchored(UIRect::kCenter, UIRect::kTop, {0, -30}, {900, 50}));
    Label(name, 36.0f, TextAnchor::UpperCenter, palette::kHudText);
    panel.InteractableName = Handle<UIText>(name.AddComponent<UIText>());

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

    GameObject& leave =
        Button(scene, root, "Leave Checkout Button", "leave_checkout",
               UIRect::Anchored(UIRect::kBottomRight, UIRect::kBottomRight, {-60, 60}, {280, 96}),
               palette::kHudAccent, palette::kHudText);
    panel.LeaveCheckOutButton = Handle<UIButton>(leave.AddComponent<UIButton>());
    leave.SetActive(false);
    panel.ChangeUI = BuildChangePanel(scene, root);
    return Handle<GamePanel>(panel);
}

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
    animator.AddClip("Add Money", 1.2f, [](GameObject& object, float t) {
        if (auto* rect = object.GetComponent<UIRect>()) {
            rect->anchoredPosition.y = -140.0f + 50.0f * t;
        }
        if (auto* label = object.GetComponent<TextLabel>()) {
            label->color.a = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
        }
    });
    animator.AddTrigger("Add Money", "Add Money");
    popUp.SetActive(false);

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
        const Vector2 at{(i % kColumns - 1) * (kCell.x + 16),
                         -70.0f - (i / kColumns) * (kCell.y + 14)};
        GameObject& toggle = Element(scene, root, choice.name,
                                     UIRect::Anchored(UIRect::kTop, UIRect::kTop, at, kCell));
        toggle.AddComponent<UIImage>(palette::kPanelButton, 12.0f);
        toggle.AddComponent<UIButtonControl>();
        GameObject& caption = Element(scene, toggle, "Name", UIRect::Stretch({50, 4, 10, 4}));
        Label(caption, 30.0f, TextAnchor::MiddleLeft, palette::kPanelText).text = choice.name;

        GameObject& mark =
            Element(scene, toggle, "Mark",
                    UIRect::Anchored(UIRect::kLeft, UIRect::kLeft, {14, 0}, {26, 26}));
        mark.AddComponent<UIImage>(palette::kHudAccent, 13.0f).raycastTarget = false;
        toggle.AddComponent<LanguageToggle>(LanguageToggle::Settings{
            .mark = Handle<GameObject>(mark), .language = choice.language});
    }
}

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
    Handle<SettingsPanel> settings(panel);
    close.GetComponent<UIButtonControl>()->AddContentListener([settings] {
        if (SettingsPanel* live = settings.Get())
            live->Hide();
    });
    panelObject.SetActive(false);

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
    Vector2 position;     // from the bottom right corner
    float size;
};

constexpr TouchButtonPlace kTouchButtons[] = {
    {touch_buttons::kJump, "touch_jump", {-200, 290}, 200},
    {touch_buttons::kInteract, "touch_interact", {-440, 220}, 170},
    {touch_buttons::kThrow, "touch_throw", {-390, 460}, 150},
    {touch_buttons::kToggleBuildMode, "touch_build_mode", {-140, 560}, 150},
    {touch_buttons::kBuild, "touch_build", {-140, 725}, 130},
    {touch_buttons::kRotate, "touch_rotate", {-140, 875}, 120},
    {touch_buttons::kDestroy, "touch_destroy", {-310, 790}, 130},
};

void BuildTouchControls(Scene& scene, GameObject& canvas, const Handle<CashMachine>& checkout) {
    TouchControlsKit::Install(
        scene, std::vector<std::string>(touch_buttons::kAll.begin(), touch_buttons::kAll.end()));
    GameObject& root = Element(scene, canvas, "Touch Controls", UIRect::Stretch());
    GameObject& layout = Element(scene, root, "Layout", UIRect::Stretch());
    root.AddComponent<TouchControlsLayout>(Handle<GameObject>(layout));

    GameObject& pad = Element(scene, layout, "Look Pad",
                              Layout{.anchorMin = {0.5f, 0.0f},
                                     .anchorMax = {1.0f, 1.0f},
                                     .pivot = {0.0f, 0.0f},
                                     .sizeDelta = {0.0f, 0.0f}});
    pad.AddComponent<TouchLookPad>();

    GameObject& stick =
        Element(scene, layout, "Joystick",
                UIRect::Anchored(UIRect::kBottomLeft, UIRect::kCenter, {300, 300}, {320, 320}));
    stick.AddComponent<UIImage>(Color{1.0f, 1.0f, 1.0f, 0.22f}, 160.0f);
    stick.AddComponent<TouchJoystick>();
    GameObject& knob =
        Element(scene, stick, "Knob",
                UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0, 0}, {140, 140}));
    knob.AddComponent<UIImage>(Color{1.0f, 1.0f, 1.0f, 0.55f}, 70.0f).raycastTarget = false;

    std::vector<Handle<GameObject>> walking{Handle<GameObject>(stick)};
    for (const TouchButtonPlace& place : kTouchButtons) {
        GameObject& button = Element(scene, layout, place.name,
                                     UIRect::Anchored(UIRect::kBottomRight, UIRect::kCenter,
                                                      place.position, {place.size, place.size}));
        button.AddComponent<UIImage>(Color{1.0f, 1.0f, 1.0f, 0.35f}, place.size / 2);
        button.AddComponent<TouchButton>(place.name);
        GameObject& caption = LocalizedLabel(
            scene, button, place.caption, UIRect::Stretch({8, 0, 8, 0}),
            place.size > 140 ? 30.0f : 22.0f, TextAnchor::MiddleCenter, palette::kHudText);
        // Some languages' words are longer than the round button is wide.
        caption.GetComponent<TextLabel>()->minFontSize = 14.0f;
        if (std::string_view(place.name) == touch_buttons::kJump ||
            std::string_view(place.name) == touch_buttons::kInteract) {
            walking.emplace_back(button);
        }
    }
    layout.SetActive(false);

    // Serving is done by tapping the register's view and the change panel, which the stick and
    // the walking buttons would cover.
    if (CashMachine* machine = checkout.Get()) {
        auto show = [walking](bool shown) {
            for (const Handle<GameObject>& control : walking) {
                if (GameObject* live = control.Get()) {
                    live->SetActive(shown);
                }
            }
        };
        machine->OnStartCheckOut.Attach([show] { show(false); });
        machine->OnStopCheckOut.Attach([show] { show(true); });
    }
}

}  // namespace

void Hud::Build(Scene& scene, const Handle<CashMachine>& checkout) {
    GameObject& canvas = scene.CreateObject("HUD Canvas");
    canvas.AddComponent<Canvas>(Canvas::RenderMode::ScreenSpace, 0);

    const Handle<GamePanel> gamePanel = BuildGamePanel(scene, canvas);
    const Handle<StatsPanel> statsPanel = BuildStatsPanel(scene, canvas);
    const Handle<UIText> debugText = BuildDebugText(scene, canvas);
    BuildTouchControls(scene, canvas, checkout);
    BuildSettings(scene, canvas);

    scene.CreateObject("UIManager")
        .AddComponent<UIManager>(UIManager::Settings{
            .gamePanel = gamePanel, .statsPanel = statsPanel, .debugText = debugText});
}

}  // namespace aisle
