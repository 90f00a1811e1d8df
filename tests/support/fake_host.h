#pragma once

#include <map>
#include <string>

#include "engine/backends.h"
#include "support/event_log.h"

namespace lf {

// A host that writes each call into the log, under the method's name.
class FakeHost : public Host {
 public:
  explicit FakeHost(EventLog& log) : log_(log) {}

  void call(const char* className, const char* method) override { call(className, method, ""); }
  void call(const char* className, const char* method, const char* text) override;
  std::optional<bool> ask(const char* className, const char* method) override;

  // The answers, by method: switches["easyFuel"] = false. The host lacks any method that is not here.
  std::map<std::string, bool> switches;
  // The class that was last called or asked.
  std::string lastClass;

 private:
  EventLog& log_;
};

}  // namespace lf
