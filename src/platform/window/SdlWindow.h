// The game's window, with its OpenGL ES context. It starts SDL and ends it, so it must outlive the other SDL devices.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/device/Devices.h"
#include "engine/graphics/Sprite.h"
#include "platform/render/SharedContext.h"
#include "platform/window/PointerInput.h"
#include "platform/window/WholePictureDue.h"
#include "platform/window/WindowImagePut.h"
#include "platform/window/WindowPartCopy.h"

struct SDL_Window;

namespace platform {

class Renderer;

class SdlWindow final : public engine::Display {
 public:
  // Hidden until Show. Throws GraphicsError.
  explicit SdlWindow(const char* title);

  void Show(const engine::Sprite& icon);
  // Contexts that share the window context's objects, for drawing on other threads.
  SharedContextMaker SharedContexts();
  // Passes input on to the current world. Gives whether there was any event.
  bool HandleEvents();
  // Returns when an event arrives, or at `until`, whichever is first. The event is left for HandleEvents.
  void AwaitEvent(std::chrono::steady_clock::time_point until) const;
  // Draws the current world. A picture like the last one is not shown again, unless the window asks for it.
  void Present(Renderer& renderer);

  bool WasClosed() const { return _wasClosed; }
  bool IsMinimized() const;
  // The window takes the keyboard: it is the one that the player is using.
  bool HasFocus() const;
  int TargetFrameRate() const { return _targetFrameRate; }

  engine::RefreshRate GetRefreshRate() const override;
  Rect GetSafeArea() const override { return {Vec2(0), engine::ScreenSize}; }
  void SetTargetFrameRate(int framesPerSecond) override;
  void SetKeepAwake(bool keepAwake) override;
  void SetMultiTouch(bool enabled) override { _input.multiTouch = enabled; }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Viewport CurrentViewport() const;
  // Draws the world and puts what changed into the window.
  void Show(Renderer& renderer);

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  // Of the two ways of showing only what changed, the first where it is worth it; where there is neither, each
  // picture is swapped in whole.
  std::optional<WindowImagePut> _imagePut;
  std::optional<WindowPartCopy> _partCopy;
  Bitmap _readBack;  // A changed rectangle, on its way to the window.
  PointerInput _input;
  int _targetFrameRate = 60;
  int _longestPicture = std::numeric_limits<int>::max();  // Of a picture that the driver can draw.
  bool _wasClosed = false;
  WholePictureDue _wholePicture;
};

}  // namespace platform
