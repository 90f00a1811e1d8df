/*
 * Forwards the game's requests to two host classes by name, four methods to kActivity and two to
 * ClassName. The names are plain strings, so the compiler cannot check them against the host.
 */
#include "app/ad_helper.h"

#include "engine/engine.h"

namespace lf {
namespace {

constexpr const char* kActivity = "org/varnelle/cpp/AppActivity";

}  // namespace

bool AdHelper::easyPuzzle() { return host().ask(kActivity, "easyPuzzle").value_or(true); }

bool AdHelper::easyFuel() { return host().ask(kActivity, "easyFuel").value_or(true); }

void AdHelper::requestReview() { host().call(kActivity, "requestReview"); }

void AdHelper::logEvent(const char* text) { host().call(kActivity, "logEvent", text); }

void AdHelper::ShowMessage() { host().call(ClassName, "ShowMessage"); }

void AdHelper::ShareApp() { host().call(ClassName, "shareinfonew"); }

}  // namespace lf
