/*
 * Runs an Xvfb server as a child process and works on its display in two ways: through xdotool as
 * a further process, and through Xlib connections that are opened for one call and closed on
 * return. The constructor waits for the display's name, on which everything else rests.
 */
#include "platform/virtual_desktop.h"

#include <algorithm>
#include <stdexcept>

#include "platform/eventually.h"

// Last, since their macros take common words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace lf {
namespace {

// Must agree with the screen size given to Xvfb.
constexpr int kWidth = 1280, kHeight = 768;

auto connect(const std::string& name) {
  std::unique_ptr<::Display, int (*)(::Display*)> connection(XOpenDisplay(name.c_str()), XCloseDisplay);
  if (!connection) throw std::runtime_error("cannot open display " + name);
  return connection;
}

bool isNumber(const std::string& line) {
  return !line.empty() && line.find_first_not_of("0123456789") == line.npos;
}

}  // namespace

// The server picks a free display and prints its number when it is ready.
VirtualDesktop::VirtualDesktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x768x24", "-nolisten", "tcp", "-noreset"}) {
  const bool ready = eventually([this] {
    for (const std::string& line : server_.lines()) {
      // Warnings land in the same output as the number, so other lines are passed over; 7 gives
      // :7.
      if (isNumber(line)) name_ = ':' + line;
    }
    return !name_.empty();
  });
  if (!ready) throw std::runtime_error("Xvfb did not start");
}

std::vector<std::string> VirtualDesktop::xdotool(std::vector<std::string> arguments) const {
  // arguments must hold at least the command's name.
  const std::string command = arguments.front();
  arguments.insert(arguments.begin(), {variable(), "xdotool"});
  Process tool(std::move(arguments));
  // An empty status, from a signal or a wait that ran out, also differs from 0 and throws.
  if (tool.exitStatus() != 0) throw std::runtime_error("xdotool " + command + " failed");
  return tool.lines();
}

sdl::Screenshot VirtualDesktop::screenshot() const {
  const auto connection = connect(name_);
  XImage* image = XGetImage(connection.get(), DefaultRootWindow(connection.get()), 0, 0, kWidth, kHeight,
                            AllPlanes, ZPixmap);
  if (!image) throw std::runtime_error("cannot read the screen");
  sdl::Screenshot shot{kWidth, kHeight, std::vector<Color>(std::size_t{kWidth} * kHeight)};
  // A 24-bit pixel takes four bytes here, blue first, the fourth unused, and rows follow without
  // padding.
  const auto* bgrx = reinterpret_cast<const std::uint8_t*>(image->data);
  for (Color& pixel : shot.pixels) {
    pixel = {bgrx[2], bgrx[1], bgrx[0]};
    bgrx += 4;
  }
  XDestroyImage(image);
  return shot;
}

void VirtualDesktop::askToClose(const std::string& window) const {
  const auto connection = connect(name_);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = std::stoul(window);
  event.xclient.message_type = XInternAtom(connection.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection.get(), "WM_DELETE_WINDOW", False));
  // The event is only queued; closing the connection on return sends it out.
  XSendEvent(connection.get(), event.xclient.window, False, NoEventMask, &event);
}

}  // namespace lf
