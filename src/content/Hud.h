#pragma once

namespace aisle {

class Scene;

// The screen over the store: the aim and the pointed object's name, the money and the
// notification line, the checkout tips, the leave button and the change panel, the debug line,
// the touch controls, and the settings panel with the language choice and a link. Everything is
// reached through the UI manager.
class Hud {
public:
    // Where the settings panel's link button leads.
    static constexpr const char* kPrivacyPolicyUrl = "https://aislenine.example/privacy";

    static void Build(Scene& scene);
};

}  // namespace aisle
