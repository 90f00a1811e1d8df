/*
 * Starts the engine on settings made of the fuzzer's input, then stores a value and reads the file
 * back.
 */
#include "engine/settings.h"
#include "fuzz/fuzz_rig.h"

// Whatever the file held, what is stored next can be read again.
void lf::fuzz(FuzzRig& rig, const std::string& input) {
  // Set before `startWith`, which starts the engine.
  rig.settingsFile = rig.files.path("settings.json");
  rig.startWith("settings.json", input);
  const int day = settings().getInt("FirstDate");
  require(rig.log.takeProblems().empty() || day == 0, "an unreadable file counts as a first start");

  settings().setInt("FirstMail", 1);
  settings().flush();
  // A second reader takes the values from the file, not from the memory of the first.
  const Settings stored(rig.settingsFile);
  require(rig.log.takeProblems().empty(), "the settings can be written and read again");
  require(stored.getInt("FirstMail") == 1 && stored.getInt("FirstDate") == day, "the values survive");
}
