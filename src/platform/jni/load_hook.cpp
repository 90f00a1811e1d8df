#include "game/game.h"
#include "platform/jni/java_host.h"

// The VM calls this when the host activity loads the library.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  lf::javaHost().setVM(vm);
  lf::startGame();
  return JNI_VERSION_1_6;
}
