#pragma once

#include <array>

namespace aisle::sound_names {

// Every sound the game plays by name, in one place: each is also the file Assets/Audio/<name>.wav
// that the store loads for it. Content registers kEffects with the AudioManager, and callers name
// their sound from here.
inline constexpr const char* kBell = "bell";
inline constexpr const char* kScanProduct = "scan_product";
inline constexpr const char* kCashRegisterOpen = "cash_register_open";
inline constexpr const char* kWhoosh = "whoosh";
inline constexpr const char* kWrong = "wrong";
inline constexpr const char* kPurchase = "purchase";
inline constexpr const char* kCashRegisterReset = "cashregister_reset";
inline constexpr const char* kPop = "pop";
inline constexpr const char* kDelivered = "delivered";
inline constexpr const char* kNotEnoughMoney = "not_enough_money";
inline constexpr const char* kThrow = "throw";
inline constexpr const char* kObjectFall = "object fall";

// The effects the AudioManager holds, in its order.
inline constexpr std::array kEffects{
    kBell, kScanProduct, kCashRegisterOpen, kWhoosh, kWrong,     kPurchase, kCashRegisterReset,
    kPop,  kDelivered,   kNotEnoughMoney,   kThrow,  kObjectFall};

// The entrance doors' own source plays this one, outside the AudioManager.
inline constexpr const char* kDoor = "door";
// A shelving unit's own source plays this one when the unit is placed.
inline constexpr const char* kShelfPlace = "shelf_place";
// The store's one music track.
inline constexpr const char* kStoreMusic = "store_music";

}  // namespace aisle::sound_names
