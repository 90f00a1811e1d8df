/*
 * Starts a program and times it until the middle of the X display is no longer black. The
 * constructor waits for a dark screen, forks, then polls a pixel; the destructor ends the process
 * and reaps it.
 */
#include "program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "figures.h"

// Last, since their macros take common words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace lf::bench {
namespace {

bool centreIsLit(Display* display) {
  // Fetches a single pixel of the root window, which keeps the polling cheap.
  XImage* image = XGetImage(display, DefaultRootWindow(display), 640, 384, 1, 1, AllPlanes, ZPixmap);
  const bool lit = (XGetPixel(image, 0, 0) & 0xffffff) != 0;
  XDestroyImage(image);
  return lit;
}

pid_t startQuietly(const std::string& file) {
  const pid_t id = fork();
  if (id < 0) throw std::runtime_error("cannot fork");
  if (id > 0) return id;
  // The child's output is dropped so that it does not mix with the table.
  dup2(open("/dev/null", O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
  execl(file.c_str(), file.c_str(), nullptr);
  // Reached when execl fails; the parent then sees the child end without a frame.
  _exit(EXIT_FAILURE);
}

}  // namespace

Program::Program(const std::string& file) {
  constexpr useconds_t kPause = 1000;
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) throw std::runtime_error("no display");
  while (centreIsLit(display.get())) usleep(kPause);  // the window before this one

  const Stopwatch watch;
  id_ = startQuietly(file);
  while (!centreIsLit(display.get())) {
    if (waitpid(id_, nullptr, WNOHANG) == id_) throw std::runtime_error(file + " ended without a frame");
    usleep(kPause);
  }
  milliseconds_ = watch.milliseconds();
}

Program::~Program() {
  // Waiting after the signal leaves no zombie and lets the child's processor time count in
  // RUSAGE_CHILDREN.
  kill(id_, SIGTERM);
  waitpid(id_, nullptr, 0);
}

double residentMegabytes(pid_t process) {
  long pages = 0, resident = 0;
  if (!(std::ifstream("/proc/" + std::to_string(process) + "/statm") >> pages >> resident))
    throw std::runtime_error("cannot read the size of a process");
  // The second field of statm is in pages: 25000 pages of 4096 bytes give 102.4.
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace lf::bench
