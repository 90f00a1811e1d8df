/*
 * Starts a Java VM in the test process and wraps the few JNI calls that the tests need. Properties
 * go through java.lang.System, where both the tests and the Java code can reach them. Leaks are
 * measured with JVMTI, whose heap walk reports each JNI local reference to a callback. The JNIEnv
 * belongs to the thread that created the VM, so a Jvm must be used on that thread.
 */
#include "jvm.h"

#include <jvmti.h>

#include <stdexcept>

namespace lf {
namespace {

constexpr const char* kTwoStringsToString = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

// Serves setProperty and getProperty alike, since both take two strings and return one. The class,
// both arguments and the result stay behind as local references, so a call between two counts of
// localReferences() would shift the second.
jstring callSystem(JNIEnv* env, const char* method, const char* first, const char* second) {
  const jclass system = env->FindClass("java/lang/System");
  const jmethodID id = env->GetStaticMethodID(system, method, kTwoStringsToString);
  return static_cast<jstring>(
      env->CallStaticObjectMethod(system, id, env->NewStringUTF(first), env->NewStringUTF(second)));
}

jint countLocal(jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info, jlong, jlong, jlong, jlong*,
                jlong*, jint, void* count) {
  // Java gives its main thread the id 1. References held by the VM's other threads would make the
  // count waver.
  constexpr jlong kMainThread = 1;
  if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info->jni_local.thread_id == kMainThread)
    ++*static_cast<int*>(count);
  return 0;  // roots are enough: follow nothing
}

}  // namespace

Jvm::Jvm(const std::string& classFolder, const std::string& libraryFolder) {
  std::string classes = "-Djava.class.path=" + classFolder,
              libraries = "-Djava.library.path=" + libraryFolder;
  // The options point into the two strings above, which therefore have to outlive the call that
  // creates the VM.
  JavaVMOption options[] = {{classes.data()}, {libraries.data()}};
  JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
  if (JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env_), &arguments) != JNI_OK)
    throw std::runtime_error("no Java VM: each of these tests needs a process of its own");
}

void Jvm::loadGame() {
  if (const jclass loader = env_->FindClass("Loader"))
    env_->CallStaticVoidMethod(loader, env_->GetStaticMethodID(loader, "load", "()V"));
  // Catches both a Loader class that is not found and an exception thrown by its load method, as
  // either leaves an exception pending.
  if (!hasPendingException()) return;
  env_->ExceptionDescribe();
  throw std::runtime_error("the library was not loaded");
}

void Jvm::setProperty(const char* name, const char* value) { callSystem(env_, "setProperty", name, value); }

std::string Jvm::property(const char* name) {
  // For getProperty the second argument is the default, so a property that is not set yields a
  // string here and not null.
  const jstring value = callSystem(env_, "getProperty", name, "");
  std::string text(env_->GetStringUTFLength(value), '\0');
  // The buffer is sized in UTF-8 bytes, but the region is given in UTF-16 units: "é" is one unit
  // and two bytes.
  env_->GetStringUTFRegion(value, 0, env_->GetStringLength(value), text.data());
  return text;
}

int Jvm::localReferences() const {
  jvmtiEnv* tools = nullptr;
  // FollowReferences needs this capability, which a JVMTI environment does not have until it asks.
  // With no start object given, the walk begins at the heap roots, and local references are among
  // them.
  const jvmtiCapabilities capabilities{.can_tag_objects = 1};
  const jvmtiHeapCallbacks callbacks{.heap_reference_callback = countLocal};
  int count = 0;
  if (vm_->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2) != JNI_OK ||
      tools->AddCapabilities(&capabilities) != JVMTI_ERROR_NONE ||
      tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE)
    throw std::runtime_error("the VM does not tell its references");
  return count;
}

}  // namespace lf
