#pragma once

#include "platform/core/Math.h"

namespace aisle::palette {

// The store's colours, kept together so the place reads as one design.
inline const Color kFloor = Color::FromBytes(176, 170, 160);
inline const Color kWall = Color::FromBytes(232, 228, 214);
inline const Color kWallTrim = Color::FromBytes(46, 110, 84);
inline const Color kCeiling = Color::FromBytes(238, 238, 232);
inline const Color kGround = Color::FromBytes(92, 96, 90);
inline const Color kCounter = Color::FromBytes(150, 92, 52);
inline const Color kCounterTop = Color::FromBytes(70, 70, 74);
inline const Color kShelfFrame = Color::FromBytes(96, 102, 112);
inline const Color kShelfBoard = Color::FromBytes(210, 212, 216);
inline const Color kShelfBack = Color::FromBytes(196, 200, 206);
inline const Color kShelfStrip =
    Color::FromBytes(46, 110, 84);  // the price strips, in the store's green
inline const Color kMarker = Color::FromBytes(255, 206, 40);
inline const Color kLampPanel = Color::FromBytes(255, 250, 236);
inline const Color kLampLight = Color::FromBytes(255, 244, 220);
inline const Color kDaylight = Color::FromBytes(255, 248, 236);
inline const Color kCardboard = Color::FromBytes(196, 150, 98);
inline const Color kCardboardTape = Color::FromBytes(214, 196, 160);
inline const Color kWood = Color::FromBytes(168, 118, 70);
inline const Color kWoodDark = Color::FromBytes(120, 80, 44);
inline const Color kPlasticCrate = Color::FromBytes(40, 120, 200);
inline const Color kBin = Color::FromBytes(70, 86, 78);
inline const Color kBinLid = Color::FromBytes(48, 58, 54);
inline const Color kDoorFrame = Color::FromBytes(60, 64, 72);
inline const Color kDoorGlass = Color::FromBytes(170, 210, 230, 90);
// The computer's desk.
inline const Color kDeskTop = Color::FromBytes(196, 176, 146);
inline const Color kDeskFrame = Color::FromBytes(84, 88, 96);
inline const Color kMonitor = Color::FromBytes(34, 36, 40);
inline const Color kMonitorScreen = Color::FromBytes(70, 150, 210);
inline const Color kKeyboard = Color::FromBytes(58, 60, 66);
// The see-through preview of a unit being placed: green on free space, red where it may not go.
inline const Color kPreviewPermitted = Color::FromBytes(80, 220, 120, 110);
inline const Color kPreviewProhibited = Color::FromBytes(235, 60, 50, 110);

// The checkout: the belt, the register and its screen, the bag and the change tray.
inline const Color kBelt = Color::FromBytes(36, 38, 42);
inline const Color kRegisterBody = Color::FromBytes(58, 62, 70);
inline const Color kRegisterTrim = Color::FromBytes(96, 102, 112);
inline const Color kRegisterKey = Color::FromBytes(220, 222, 226);
inline const Color kDisplay = Color::FromBytes(14, 34, 28);
inline const Color kDisplayCaption = Color::FromBytes(140, 190, 170);
inline const Color kDisplayText = Color::FromBytes(170, 255, 200);
inline const Color kDisplayRight = Color::FromBytes(90, 235, 120);
inline const Color kDisplayWrong = Color::FromBytes(255, 110, 90);
inline const Color kBag = Color::FromBytes(190, 150, 104);
inline const Color kBagPrint = Color::FromBytes(46, 110, 84);
inline const Color kTray = Color::FromBytes(80, 84, 92);
// Money: the coins' metals and the notes' colours, each denomination its own.
inline const Color kCopper = Color::FromBytes(184, 115, 70);
inline const Color kSilver = Color::FromBytes(196, 200, 206);
inline const Color kNoteGrey = Color::FromBytes(170, 180, 160);
inline const Color kNotePurple = Color::FromBytes(150, 130, 190);
inline const Color kNoteOrange = Color::FromBytes(226, 160, 90);
inline const Color kNoteGreen = Color::FromBytes(120, 170, 110);
inline const Color kNotePink = Color::FromBytes(222, 140, 160);
inline const Color kNoteTeal = Color::FromBytes(90, 170, 170);
inline const Color kNoteBand = Color::FromBytes(60, 80, 60);

// The shoppers: clothes, skin and hair.
inline const Color kShirtGreen = Color::FromBytes(52, 150, 104);
inline const Color kShirtCoral = Color::FromBytes(232, 112, 96);
inline const Color kShirtBlue = Color::FromBytes(64, 110, 200);
inline const Color kTrousersNavy = Color::FromBytes(40, 48, 80);
inline const Color kTrousersGrey = Color::FromBytes(110, 110, 118);
inline const Color kTrousersKhaki = Color::FromBytes(170, 150, 104);
inline const Color kSkinLight = Color::FromBytes(240, 200, 170);
inline const Color kSkinMedium = Color::FromBytes(200, 150, 110);
inline const Color kSkinDark = Color::FromBytes(120, 80, 56);
inline const Color kHairBrown = Color::FromBytes(100, 64, 36);
inline const Color kHairBlack = Color::FromBytes(30, 26, 24);
inline const Color kShoe = Color::FromBytes(36, 32, 30);
inline const Color kEye = Color::FromBytes(20, 20, 24);

// The packs on the shelves: labels, bands and caps round each product's own colour.
inline const Color kPackWhite = Color::FromBytes(246, 244, 236);
inline const Color kPackCream = Color::FromBytes(240, 226, 186);
inline const Color kPackRed = Color::FromBytes(200, 44, 40);
inline const Color kPackBlue = Color::FromBytes(40, 90, 180);
inline const Color kPackYellow = Color::FromBytes(248, 204, 60);
inline const Color kPackGreen = Color::FromBytes(50, 140, 60);
inline const Color kPackBlack = Color::FromBytes(34, 30, 28);
inline const Color kPackGold = Color::FromBytes(214, 172, 80);
inline const Color kCanMetal = Color::FromBytes(186, 190, 196);
// A product whose data asset is missing shows in this, so the gap is seen.
inline const Color kMissingProduct = Color::FromBytes(255, 0, 255);

// The screen.
inline const Color kHudText = Color::FromBytes(255, 255, 255);
inline const Color kHudShade = Color::FromBytes(16, 20, 26, 170);
inline const Color kHudAccent = Color::FromBytes(46, 160, 110);
inline const Color kHudMoney = Color::FromBytes(120, 230, 150);
inline const Color kHudCancel = Color::FromBytes(210, 50, 44, 230);
inline const Color kPanel = Color::FromBytes(246, 244, 238, 245);
// A screen drawn over another of the same panel, which must not show through.
inline const Color kPanelOpaque = Color::FromBytes(246, 244, 238);
inline const Color kPanelText = Color::FromBytes(34, 38, 44);
inline const Color kPanelButton = Color::FromBytes(226, 222, 212);
// The computer's market: order buttons the money covers and does not, open and closed tabs.
inline const Color kOrderAvailable = Color::FromBytes(46, 160, 110);
inline const Color kOrderUnavailable = Color::FromBytes(178, 92, 80);
inline const Color kTabActive = Color::FromBytes(46, 140, 100);
inline const Color kTabInactive = Color::FromBytes(140, 144, 150);
inline const Color kSignBoard = Color::FromBytes(46, 110, 84);
inline const Color kHudWarning = Color::FromBytes(176, 48, 40, 230);
inline const Color kCoinButton = Color::FromBytes(214, 218, 224);
inline const Color kNoteButton = Color::FromBytes(200, 228, 196);
// The radio on its stand, the porch lamp and the editor's drawing of the customers' round.
inline const Color kRadio = Color::FromBytes(150, 40, 36);
inline const Color kRadioGrille = Color::FromBytes(60, 56, 52);
inline const Color kRadioStand = Color::FromBytes(120, 80, 44);
inline const Color kPorchLamp = Color::FromBytes(255, 236, 190);
inline const Color kWayDrawing = Color::FromBytes(40, 120, 255);

// The ad overlay: a shade over the store and the ad's card.
inline const Color kAdShade = Color::FromBytes(8, 10, 14, 200);
inline const Color kAdCard = Color::FromBytes(252, 250, 244);
inline const Color kAdBanner = Color::FromBytes(232, 96, 60);
inline const Color kAdTag = Color::FromBytes(120, 124, 132);

}  // namespace aisle::palette
