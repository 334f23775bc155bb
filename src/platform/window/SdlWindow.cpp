#include "platform/window/SdlWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>
#include <unistd.h>

#include <atomic>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

constexpr int IconWidth = 128;
constexpr int TitleBarAllowance = 48;

// The screen's own size, or less to fit the desktop.
PixelSize FirstSize() {
  const PixelSize natural(engine::ScreenSize);
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return natural;
  return Viewport(glm::min(natural, PixelSize(desktop.w, desktop.h - TitleBarAllowance))).size;
}

// How the game takes an error that the X server reports, where Xlib's own handler would end the process with a report
// of several lines on the terminal alone. While the window is made, an error is ignored: to learn the driver's
// extensions, SDL makes a context of its own as it makes the window, and where the display can make none, as with
// indirect rendering, that error ended the game with no word of why. The window's own context is asked for after, and
// its failure is told. From then on an error ends the game with one line in the log, as when another program destroys
// the window, or the display refuses a request of the graphics driver for a visual that the driver cannot show.
class XErrors {
 public:
  // The window that `make` gives, made with the errors ignored.
  template <class Make>
  static SDL_Window* IgnoredWhile(Make make) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11") return make();
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return make();
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "XSetErrorHandler"));
    const auto sync = reinterpret_cast<Sync>(dlsym(library, "XSync"));
    _errorText = reinterpret_cast<ErrorText>(dlsym(library, "XGetErrorText"));
    SDL_Window* window = nullptr;
    if (setHandler == nullptr || sync == nullptr) {
      window = make();
    } else {
      _isIgnoring = true;
      setHandler(&Take);
      window = make();
      // The errors of the requests made so far.
      SDL_SysWMinfo info;
      SDL_VERSION(&info.version);
      if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        sync(info.info.x11.display, False);
      }
      _isIgnoring = false;
    }
    dlclose(library);  // SDL still holds it.
    return window;
  }

 private:
  using Handler = int (*)(::Display*, XErrorEvent*);
  using SetHandler = Handler (*)(Handler);
  using Sync = int (*)(::Display*, int);
  using ErrorText = int (*)(::Display*, int, char*, int);

  // Xlib takes no request from here, and no exception may pass through it. It may be called on the driver's thread.
  static int Take(::Display* display, XErrorEvent* error) {
    if (_isIgnoring) return 0;
    char text[128] = "";
    if (_errorText != nullptr) _errorText(display, error->error_code, text, sizeof(text));
    engine::Log::Error("The display refused the game's request {}.{} ({}), so the game ends", error->request_code,
                       error->minor_code, static_cast<const char*>(text));
    _exit(EXIT_FAILURE);  // Every change of progress has been committed already.
  }

  static inline std::atomic<bool> _isIgnoring = false;
  static inline ErrorText _errorText = nullptr;
};

SDL_Window* OpenWindow(const char* title) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The renderer has its own.
  const PixelSize size = FirstSize();
  return XErrors::IgnoredWhile([&] {
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  });
}

// Left to itself SDL tries every driver, some of them noisily, and settles for one that shows nothing.
// The SDL_VIDEODRIVER variable still overrides this.
const char* VideoDrivers() { return SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "wayland,x11" : "x11"; }

// The graphics driver keeps a little memory for the process, which would be lost if SDL unloaded it on closing.
void KeepDriverLoaded() {
  for (const link_map* library = _r_debug.r_map; library != nullptr; library = library->l_next) {
    if (std::string_view(library->l_name).ends_with("_dri.so")) dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD);
  }
}

// Mesa's drivers that draw with the processor. With a graphics card, reading a picture back would stall it.
bool DrawsInMemory() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (renderer == nullptr) return false;
  const std::string_view name(renderer);
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

}  // namespace

SdlWindow::Video::Video() {
  // Outside a desktop there is no message bus, and the attempt to start one takes time and leaks.
  if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  AskForThreadedDriver();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, VideoDrivers());
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");  // A drag goes on outside the window.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    const std::string reason = SDL_GetError();
    SDL_Quit();
    throw GraphicsError(fmt::format("There is no display to open a window on ({})", reason));
  }
}

SdlWindow::Video::~Video() { SDL_Quit(); }

namespace {

class SdlSharedContext final : public SharedContext {
 public:
  SdlSharedContext(SDL_Window* window, SDL_GLContext context) : _window(window), _context(context) {}
  ~SdlSharedContext() override { SDL_GL_DeleteContext(_context); }

  // With the window, which it never draws on: the picture is drawn off screen.
  bool MakeCurrent() override { return SDL_GL_MakeCurrent(_window, _context) == 0; }
  void Release() override {
    SDL_GL_MakeCurrent(_window, nullptr);
    // SDL keeps what it knows of a thread, such as its current context, until the thread says that it is done. Its own
    // threads say so when they end; the one that drew with this context does not.
    SDL_TLSCleanup();
  }

 private:
  SDL_Window* _window;
  SDL_GLContext _context;
};

}  // namespace

SdlWindow::SdlWindow(const char* title)
    : _window(OpenWindow(title), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!_context) throw GraphicsError(fmt::format("This display has no OpenGL ES 3 ({})", SDL_GetError()));
  KeepDriverLoaded();
  // A window can be made far larger than any screen, and a picture that the driver cannot hold would end the game.
  // A window manager keeps it within that; one beyond it, which only another program can make, gets a smaller picture.
  _longestPicture = Renderer::LongestPicture();
  SDL_SetWindowMaximumSize(_window.get(), _longestPicture, _longestPicture);
  const PixelSize smallest(engine::ScreenSize / 3.0f);
  SDL_SetWindowMinimumSize(_window.get(), smallest.x, smallest.y);
  SDL_GL_SetSwapInterval(1);
  if (DrawsInMemory()) _imagePut = WindowImagePut::For(_window.get());
  if (!_imagePut) _partCopy = WindowPartCopy::ForCurrentContext();
  SDL_StopTextInput();
}

SharedContextMaker SdlWindow::SharedContexts() {
  return [window = _window.get(), context = _context.get()]() -> std::unique_ptr<SharedContext> {
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext made = SDL_GL_CreateContext(window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(window, context);  // Making one makes it current.
    if (made == nullptr) return nullptr;
    return std::make_unique<SdlSharedContext>(window, made);
  };
}

void SdlWindow::Show(const engine::Sprite& icon) {
  Bitmap picture = RasterizeSvg(icon, IconWidth);
  SDL_SetWindowIcon(_window.get(), picture.AsSurface().get());
  SDL_ShowWindow(_window.get());
}

bool SdlWindow::HandleEvents() {
  bool hadAny = false;
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    hadAny = true;
    if (event.type == SDL_QUIT) _wasClosed = true;
    if (event.type == SDL_WINDOWEVENT) _wholePicture.OnWindowChanged();
    // SDL stops feeding a device that it has lost, and opens no other.
    if (event.type == SDL_AUDIODEVICEREMOVED && event.adevice.iscapture == 0) {
      engine::Log::Warning("The sound device is gone, so the game runs silent");
    }
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    _input.Handle(event, CurrentViewport(), size);
  }
  return hadAny;
}

void SdlWindow::AwaitEvent(std::chrono::steady_clock::time_point until) const {
  using namespace std::chrono;
  const auto left = ceil<milliseconds>(until - steady_clock::now()).count();
  if (left > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left));
}

void SdlWindow::Present(Renderer& renderer) {
  Show(renderer);
  renderer.OnShown();
}

void SdlWindow::Show(Renderer& renderer) {
  const Viewport viewport = CurrentViewport();
  const RenderTarget& picture = renderer.Draw(viewport.size);
  const bool isShown = _wholePicture.IsWindowCurrent(viewport.window);  // The window holds the last picture.
  if (renderer.Figures().isUnchanged && isShown) return;
  if (isShown && _imagePut && renderer.Figures().parts > 0) {
    // What changed goes to the window without a swap, as in the copy below.
    const std::span<const Rect> parts = renderer.Parts();
    const std::span<const Bitmap> drawnHere = renderer.PartPictures();
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (drawnHere.empty()) picture.ReadPart(parts[i], _readBack);
      const glm::ivec2 corner = viewport.corner + glm::ivec2(parts[i].min.x, parts[i].max.y);
      _imagePut->Put({corner.x, viewport.window.y - corner.y}, drawnHere.empty() ? _readBack : drawnHere[i]);
    }
    _imagePut->Flush();
    return;
  }
  if (isShown && _partCopy && renderer.Figures().parts > 0) {
    // What changed goes to the window without a swap. The back buffer's other pixels may be stale, but they are not
    // shown: a swap always follows a copy of the whole picture.
    for (const Rect& part : renderer.Parts()) picture.CopyPartToWindow(viewport.corner, part);
    // The software driver's copy takes the window's buffer before it waits for its own thread, which may still be
    // validating that buffer for the calls above, and replacing it: the copy must find that thread idle.
    glFinish();
    for (const Rect& part : renderer.Parts()) {
      _partCopy->Show(viewport.corner + glm::ivec2(part.min), glm::ivec2(part.Size()));
    }
    return;
  }
  picture.CopyToWindow(viewport.corner, viewport.window);
  SDL_GL_SwapWindow(_window.get());
  _wholePicture.OnWholeShown(viewport.window);
}

bool SdlWindow::HasFocus() const { return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_INPUT_FOCUS) != 0; }

bool SdlWindow::IsMinimized() const {
  return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

engine::RefreshRate SdlWindow::GetRefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
  // A virtual display reports 0.
  return mode.refresh_rate > 0 ? engine::RefreshRate{static_cast<std::uint32_t>(mode.refresh_rate), 1}
                               : engine::RefreshRate{};
}

void SdlWindow::SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond > 0) _targetFrameRate = framesPerSecond;
}

void SdlWindow::SetKeepAwake(bool keepAwake) { (keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)(); }

Viewport SdlWindow::CurrentViewport() const {
  PixelSize pixels;
  SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
  return Viewport(pixels, _longestPicture);
}

}  // namespace platform
