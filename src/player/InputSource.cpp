#include "player/InputSource.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "player/Game.h"

namespace aisle {

bool IsTouchInputSource(Scene& scene) {
    if (scene.Service<Input>().IsMobilePlatform()) {
        return true;
    }
    // Without a Game, input comes from the keyboard and mouse.
    const Game* game = Game::Instance(scene);
    return game != nullptr && game->IsMoileControl();
}

}  // namespace aisle
