/*
 * Builds the objects that run and show ads: one object holding the manager and its timer, and a
 * separate canvas with a hidden panel for the ad itself. The small helpers each create a child
 * object with its layout and hand it back, so the overlay is put together from the outside in,
 * parent before child. NetworkSettings stands apart and only returns values for the ad network.
 */
#include "content/AdsContent.h"

#include "content/Palette.h"
#include "localization/TextLocalization.h"
#include "platform/ads/AdOverlay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "services/AdsManager.h"
#include "services/AdsTimer.h"

namespace aisle {

namespace {

// Over everything else on the screen, the HUD's panels included.
constexpr int kOverlaySortOrder = 100;

GameObject& Element(Scene& scene, GameObject& parent, const char* name,
                    const UIRect::Layout& layout) {
    GameObject& element = scene.CreateObject(name, &parent);
    element.AddComponent<UIRect>(layout);
    return element;
}

// Blocks are decoration and take no clicks, so a press on the card or a pack isn't caught by them
// but is left to the shade behind.
GameObject& Block(Scene& scene, GameObject& parent, const char* name, const UIRect::Layout& layout,
                  const Color& color, float cornerRadius) {
    GameObject& block = Element(scene, parent, name, layout);
    block.AddComponent<UIImage>(color, cornerRadius).raycastTarget = false;
    return block;
}

// The key serves both as the object's name and as the text to look up. The label starts empty
// because its text comes from the localization component added after it.
GameObject& LocalizedLabel(Scene& scene, GameObject& parent, const char* key,
                           const UIRect::Layout& layout, float size, TextAnchor alignment,
                           const Color& color) {
    GameObject& object = Element(scene, parent, key, layout);
    object.AddComponent<TextLabel>("", size, alignment, color);
    object.AddComponent<TextLocalization>(TextLocalization::Settings{._itemName = key});
    return object;
}

// A card in the middle of a shade over the whole screen; the shade takes every click and tap, so
// nothing under it is pressed while the ad shows.
void BuildOverlay(Scene& scene) {
    GameObject& root = scene.CreateObject("Ad Overlay");
    root.AddComponent<Canvas>(Canvas::RenderMode::ScreenSpace, kOverlaySortOrder);

    GameObject& panel = Element(scene, root, "Ad Panel", UIRect::Stretch());
    // Unlike the blocks, this image keeps its default raycast setting, since it is the one meant
    // to catch presses.
    panel.AddComponent<UIImage>(palette::kAdShade);

    GameObject& card =
        Block(scene, panel, "Ad Card",
              UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0, 20}, {960, 600}),
              palette::kAdCard, 24.0f);
    LocalizedLabel(scene, card, "ad_advertisement",
                   UIRect::Anchored(UIRect::kTopLeft, UIRect::kTopLeft, {32, -20}, {600, 48}),
                   30.0f, TextAnchor::MiddleLeft, palette::kAdTag);
    // Fits between the two labels: from the card's centre it spans -190 to 210, while the caption
    // above ends at 232 and the hint below starts at -202.
    GameObject& banner =
        Block(scene, card, "Ad Banner",
              UIRect::Anchored(UIRect::kCenter, UIRect::kCenter, {0, 10}, {880, 400}),
              palette::kAdBanner, 18.0f);
    // Three packs on the banner, as a grocery ad shows its goods.
    const Color packs[] = {palette::kPackYellow, palette::kPackWhite, palette::kPackBlue};
    // The offsets are -260, 0 and 260; with packs 180 wide that leaves gaps of 80 and keeps the
    // outer edges at 350, inside the banner's half width of 440.
    for (int i = 0; i < 3; ++i) {
        Block(scene, banner, "Ad Pack",
              UIRect::Anchored(UIRect::kCenter, UIRect::kCenter,
                               {static_cast<float>(i - 1) * 260.0f, 0.0f}, {180, 260}),
              packs[i], 14.0f);
    }
    LocalizedLabel(scene, card, "ad_close_hint",
                   UIRect::Anchored(UIRect::kBottom, UIRect::kBottom, {0, 14}, {900, 84}), 34.0f,
                   TextAnchor::MiddleCenter, palette::kPanelText);

    // Only the panel is hidden. The overlay component sits on the root, which stays active, and
    // holds a handle to the panel it has to show.
    panel.SetActive(false);
    root.AddComponent<AdOverlay>(AdOverlay::Settings{.panel = Handle<GameObject>(panel)});
}

}  // namespace

AdNetwork::Settings AdsContent::NetworkSettings() {
    return AdNetwork::Settings{
        .loadDelaySeconds = 3.0f,
        .fillRate = 1.0f,
        .revenue = 0.0125,
        .priceAccuracy = AdPriceAccuracy::Bid,
    };
}

void AdsContent::Build(Scene& scene) {
    GameObject& ads = scene.CreateObject("AdsManager");
    ads.AddComponent<AdsManager>(AdsManager::Settings{});
    ads.AddComponent<AdsTimer>(AdsTimer::Settings{._activateOnStart = true});
    BuildOverlay(scene);
}

}  // namespace aisle
