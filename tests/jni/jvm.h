#pragma once

#include <jni.h>

#include <string>

namespace lf {

// A Java VM inside this process. It lasts as long as the process does.
class Jvm {
 public:
  // Throws if the VM does not start.
  Jvm(const std::string& classFolder, const std::string& libraryFolder);

  // Has the Java side load the game's library.
  void loadGame();
  // System properties; one that is not set reads as empty.
  void setProperty(const char* name, const char* value);
  std::string property(const char* name);

  bool hasPendingException() const { return env_->ExceptionCheck(); }
  // As the VM's own tool interface counts them.
  int localReferences() const;

 private:
  JavaVM* vm_ = nullptr;
  JNIEnv* env_ = nullptr;
};

}  // namespace lf
