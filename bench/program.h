#pragma once

#include <sys/types.h>

#include <string>

namespace lf::bench {

// A program that opens a window on an otherwise black display. It is ended with this object.
class Program {
 public:
  // Returns when its first frame shows. Throws if it ends before that.
  explicit Program(const std::string& file);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  pid_t id() const { return id_; }
  double millisecondsToFirstFrame() const { return milliseconds_; }

 private:
  pid_t id_ = 0;
  double milliseconds_ = 0;
};

// In millions of bytes.
double residentMegabytes(pid_t process);

}  // namespace lf::bench
