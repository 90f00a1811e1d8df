#pragma once

#include <jni.h>

#include "engine/backends.h"

namespace lf {

// Calls static methods in a Java VM, on a thread that the VM knows. No call leaves a Java exception pending
// or a local reference behind.
class JavaHost : public Host {
 public:
  // Until it has a VM it is a host without methods.
  void setVM(JavaVM* vm) { vm_ = vm; }

  void call(const char* className, const char* method) override;
  void call(const char* className, const char* method, const char* text) override;
  std::optional<bool> ask(const char* className, const char* method) override;

 private:
  JavaVM* vm_ = nullptr;
};

// The VM that loaded the library: the host to make the engine with.
JavaHost& javaHost();

}  // namespace lf
