/*
 * Watches a folder tree through inotify and hands over the names of files opened in it.
 */
#include "opened_files.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>

namespace lf::bench {

// Non-blocking, so that the read in take() fails once the queue is empty and ends the loop.
OpenedFiles::OpenedFiles(const std::string& folder) : queue_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  watch(folder);
  // An inotify watch does not reach into subfolders, so each gets its own.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) watch(entry.path());
  }
}

OpenedFiles::~OpenedFiles() { close(queue_); }

void OpenedFiles::watch(const std::string& folder) const {
  if (inotify_add_watch(queue_, folder.c_str(), IN_OPEN) < 0)
    throw std::runtime_error("cannot watch " + folder);
}

std::vector<std::string> OpenedFiles::take() const {
  std::vector<std::string> names;
  alignas(inotify_event) std::array<char, 4096> buffer;
  for (ssize_t length = 0; (length = read(queue_, buffer.data(), buffer.size())) > 0;) {
    for (const char* next = buffer.data(); next < buffer.data() + length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(next);
      if (event->len > 0 && !(event->mask & IN_ISDIR)) names.emplace_back(event->name);
      // Events vary in length: the name follows the fixed part, and len includes its padding.
      next += sizeof(inotify_event) + event->len;
    }
  }
  return names;
}

}  // namespace lf::bench
