#pragma once

#include "engine/backends.h"
#include "platform/sdl/handles.h"

namespace lf::sdl {

// A resizable window that starts at 1280 x 768, the size at which the art is undistorted.
class Window : public Display {
 public:
  enum class Kind { OnScreen, OffScreen };

  // Throws if there is no display.
  explicit Window(Kind kind);
  ~Window() override;

  void setGLAttributes(const GLAttributes& attributes) override { attributes_ = attributes; }
  bool isOpen() const override { return renderer_ != nullptr; }
  void open(const std::string& name) override;
  Size frameSize() const override;

  // Null until the window is open.
  SDL_Renderer* renderer() const { return renderer_.get(); }
  bool isMinimised() const;
  // Where a point of a mouse event lies in a world of the given size.
  Vec2 toWorld(int x, int y, Size world) const;

 private:
  Kind kind_;
  std::optional<GLAttributes> attributes_;
  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
};

}  // namespace lf::sdl
