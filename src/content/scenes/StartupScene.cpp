/*
 * Creates the launcher's object, then has the current world load the scene it is given.
 */
#include "content/kit/Prelude.h"
#include "content/scenes/Scenes.h"
#include "game/flow/Launcher.h"

namespace content {

void BuildStartupScene(int nextScene) {
  GameObject::Create("Launcher").AddComponent<Launcher>();
  World::Current().LoadScene(nextScene);
}

}  // namespace content
