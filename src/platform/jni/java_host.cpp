#include "platform/jni/java_host.h"

namespace lf {
namespace {

// Looks a static method up and, if it exists, hands it to `invoke`.
template <class Invoke>
void withStaticMethod(JavaVM* vm, const char* className, const char* name, const char* signature,
                      Invoke invoke) {
  constexpr jint kLocalReferences = 2;  // the class and one argument
  JNIEnv* env = nullptr;
  if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;

  if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
    const jclass owner = env->FindClass(className);
    const jmethodID method = owner ? env->GetStaticMethodID(owner, name, signature) : nullptr;
    if (method) invoke(*env, owner, method);
    env->PopLocalFrame(nullptr);
  }
  // A failed look-up throws too, and with an exception pending no further call into the VM is allowed.
  env->ExceptionClear();
}

}  // namespace

void JavaHost::call(const char* className, const char* method) {
  withStaticMethod(vm_, className, method, "()V",
                   [](JNIEnv& env, jclass owner, jmethodID id) { env.CallStaticVoidMethod(owner, id); });
}

void JavaHost::call(const char* className, const char* method, const char* text) {
  withStaticMethod(vm_, className, method, "(Ljava/lang/String;)V",
                   [&](JNIEnv& env, jclass owner, jmethodID id) {
                     if (const jstring argument = env.NewStringUTF(text))
                       env.CallStaticVoidMethod(owner, id, argument);
                   });
}

std::optional<bool> JavaHost::ask(const char* className, const char* method) {
  std::optional<bool> answer;
  withStaticMethod(vm_, className, method, "()Z", [&](JNIEnv& env, jclass owner, jmethodID id) {
    answer = env.CallStaticBooleanMethod(owner, id) != JNI_FALSE;
  });
  return answer;
}

JavaHost& javaHost() {
  static JavaHost host;
  return host;
}

}  // namespace lf
