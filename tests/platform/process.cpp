/*
 * Starts a command through env with both output streams going to one file in the object's own
 * folder, which can be read while the command runs. The end is polled for, and once its status is
 * in ending_ the child is neither signalled nor waited for again.
 */
#include "platform/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <stdexcept>

#include "platform/eventually.h"

namespace lf {

Process::Process(std::vector<std::string> command) {
  command.insert(command.begin(), "env");
  // One more than the words, since execvp needs a null pointer at the end.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
  const std::string output = files_.path("output");

  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot fork");
  if (id_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // The copies made by dup2 stay open across the exec, while this descriptor closes.
  const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  execvp(arguments[0], arguments.data());
  _exit(EXIT_FAILURE);
}

Process::~Process() {
  for (const int signal : {SIGTERM, SIGKILL}) {
    if (ending_) return;
    kill(id_, signal);
    waitForEnd();
  }
}

std::vector<std::string> Process::lines() const {
  std::istringstream output(files_.read("output"));
  std::vector<std::string> lines;
  // A last line with no newline yet sets eof and is left out, so a half-written one is not
  // returned.
  for (std::string line; std::getline(output, line) && !output.eof();) lines.push_back(line);
  return lines;
}

std::optional<int> Process::exitStatus() {
  if (!waitForEnd() || !WIFEXITED(*ending_)) return std::nullopt;
  return WEXITSTATUS(*ending_);
}

bool Process::waitForEnd() {
  return eventually([this] {
    if (int status = 0; !ending_ && waitpid(id_, &status, WNOHANG) == id_) ending_ = status;
    return ending_.has_value();
  });
}

}  // namespace lf
