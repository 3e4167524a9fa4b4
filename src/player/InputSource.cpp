#include "player/InputSource.h"

#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "player/Game.h"

namespace aisle {

bool IsTouchInputSource(Scene& scene) {
    if (scene.Service<Input>().IsMobilePlatform()) {
        return true;
    }
    const Game* game = Game::Instance();
    if (game == nullptr) {
        scene.WarnOnce("input-source-without-game",
                       "The scene has no Game object: input comes from the keyboard and mouse");
        return false;
    }
    return game->IsMoileControl();
}

}  // namespace aisle
