#include "player/Game.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace aisle {

Game::Game() : Game(Settings{}) {}

Game::Game(const Settings& settings)
    : isMobileControl(settings.isMobileControl),
      isDebug(settings.isDebug),
      isCursorLocked(settings.isCursorLocked) {}

void Game::OnCreated() {
    GetScene().Instances().Register<Game>(*this);
}

void Game::OnStarted() {
    // An unlocked start leaves the cursor as the platform has it.
    if (isCursorLocked) {
        GetScene().Service<Input>().SetCursorLocked(true);
    }
}

void Game::OnUpdate() {
    Input& input = GetScene().Service<Input>();
    // Escape is read from the keyboard whatever the input source.
    if (input.GetKeyDown(Key::Escape)) {
        input.SetCursorLocked(!isCursorLocked);
        isCursorLocked = !isCursorLocked;
    }
}

}  // namespace aisle
