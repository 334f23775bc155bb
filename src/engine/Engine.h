// The engine's everyday names, for the layers that are written against it.
#pragma once

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
