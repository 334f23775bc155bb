// The app's two scenes.
#pragma once

namespace content {

// Runs start-up, once, and goes straight on to `nextScene`.
void BuildStartupScene(int nextScene);

// One attempt at one level.
void BuildGameScene();

}  // namespace content
