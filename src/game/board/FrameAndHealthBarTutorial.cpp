/*
 * Runs a two-step lesson as one coroutine that waits for a tap after each bubble, then hides the
 * overlay and calls back.
 */
#include "game/board/FrameAndHealthBarTutorial.h"

#include "engine/ui/NextPress.h"
#include "game/services/ITutorialService.h"

namespace game {

void FrameAndHealthBarTutorial::Initialize(std::function<void()> action) { PlayTutorial(std::move(action)); }

Task FrameAndHealthBarTutorial::PlayTutorial(std::function<void()> action) {
  const Ref<ITutorialService> tutorial = Resolve<ITutorialService>();
  GetObject().SetActive(true);
  Tween::Fade(frame, 0.85f, 0.25f);
  tutorial->BubbleTutorial(healthBar, "This is your health and shield. Keep your eyes on them!", 0.25f, {0, 100});
  co_await Delay(2s);
  Tween::Scale(text, 1, 0.25f);
  // The wait for a press starts after the two-second delay, so an earlier tap does not skip the
  // text.
  co_await NextPress();

  Tween::Scale(text, 0, 0.25f);
  tutorial->HideBubbleTutorial();
  co_await Delay(500ms);
  tutorial->BubbleTutorial(frame->GetTransform(), "Items in this frame while spinning will attack enemies!", 0,
                           {0, 200});
  co_await Delay(2s);
  Tween::Scale(text, 1, 0.25f);
  co_await NextPress();

  tutorial->HideBubbleTutorial();
  const Tween fade = Tween::Fade(frame, 0, 0.25f);
  co_await fade;
  GetObject().SetActive(false);
  // Comes last, and must hold a callable, since an empty std::function throws.
  action();
}

}  // namespace game
