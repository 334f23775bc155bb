// The two overlays that a new player meets. Both are added to stage.overlay, switched off.
#pragma once

#include "content/scenes/Stage.h"
#include "game/board/FrameAndHealthBarTutorial.h"
#include "game/board/HowtoPlayUI.h"

namespace content {

HowtoPlayUI& BuildHowToPlay(const Stage& stage);

// `payRow` is the frame around the paying row.
FrameAndHealthBarTutorial& BuildFrameLesson(const Stage& stage, RectTransform& payRow);

}  // namespace content
