/*
 * Turns calls into log events and answers questions from `switches`, where a question leaves no
 * event.
 */
#include "support/fake_host.h"

namespace lf {

void FakeHost::call(const char* className, const char* method, const char* text) {
  lastClass = className;
  log_.add({.kind = Event::HostCall, .name = method, .detail = text});
}

std::optional<bool> FakeHost::ask(const char* className, const char* method) {
  lastClass = className;
  const auto answer = switches.find(method);
  // No answer is not the same as false.
  if (answer == switches.end()) return std::nullopt;
  return answer->second;
}

}  // namespace lf
