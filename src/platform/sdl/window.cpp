/*
 * Picks a video driver, starts SDL video, then opens a window with a renderer and converts mouse
 * points into world points. The constructor starts video but shows nothing. Attributes passed to
 * setGLAttributes() take effect only if they are stored before open(), which reads them once. The
 * size and coordinate queries work on what open() has made.
 */
#include "platform/sdl/window.h"

namespace lf::sdl {
namespace {

constexpr int kWidth = 1280, kHeight = 768;

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
const char* desktopDrivers() {
  if (isSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
  // SDL tries the names in order, so X11 comes first and Wayland is the fallback.
  if (isSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (isSet("DISPLAY")) return "x11";
  throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

void request(const GLAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisampling > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);
}

}  // namespace

Window::Window(Kind kind) : kind_(kind) {
  const char* drivers = kind == Kind::OnScreen ? desktopDrivers() : "offscreen";
  // Override priority beats SDL_VIDEODRIVER in the environment, which is why desktopDrivers()
  // reads that variable itself.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  // Off screen nobody reads the quit event that SDL would make of an interrupt.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::OnScreen ? "0" : "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The driver is chosen in this call, so its hint has to be in place by now.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("no display: ") + SDL_GetError());
  }
}

// The renderer goes before its window, and both before video shuts down. Left to the members' own
// destructors, they would go after SDL_QuitSubSystem().
Window::~Window() {
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::open(const std::string& name) {
  const bool onScreen = kind_ == Kind::OnScreen;
  const Uint32 flags = onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
  const auto create = [&](Uint32 extraFlags) {
    return SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                            flags | extraFlags);
  };
  // SDL reads these while it creates an OpenGL window, so they must come first.
  if (attributes_) request(*attributes_);
  window_.reset(create(SDL_WINDOW_OPENGL));
  // A refused OpenGL window is not yet an error: the attributes return to their defaults and a
  // plain window is tried.
  if (!window_) {
    SDL_GL_ResetAttributes();
    window_ = own(create(0));
  }
  renderer_ = own(SDL_CreateRenderer(window_.get(), -1, onScreen ? SDL_RENDERER_PRESENTVSYNC : 0));
}

Size Window::frameSize() const {
  int width = kWidth, height = kHeight;
  if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {width, height};
}

bool Window::isMinimised() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Vec2 Window::toWorld(int x, int y, Size world) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // Mouse events count in window units from the top, hence the window's size instead of
  // frameSize(), and the flipped y. The half aims at the pixel's centre: (0, 0) in a 1280 x 768
  // window and an equal world gives (0.5, 767.5).
  const Vec2 fraction{(x + 0.5) / width, 1 - (y + 0.5) / height};
  return {fraction.x * world.width, fraction.y * world.height};
}

}  // namespace lf::sdl
