#include "engine/settings.h"

#include <filesystem>

#include "support/engine_test.h"

namespace lf {
namespace {

class SettingsTest : public EngineTest {
 protected:
  void startWith(const std::string& name) {
    settingsFile = files.path(name);
    restart();
  }
};

TEST_F(SettingsTest, WhatIsFlushedOutlastsTheProcess) {
  startWith("new/folder/settings");
  settings().setInt("count", -3);
  settings().setBool("seen", true);
  settings().flush();
  settings().setInt("late", 1);

  restart();
  EXPECT_EQ(settings().getInt("count"), -3);
  EXPECT_TRUE(settings().getBool("seen"));
  EXPECT_EQ(settings().getInt("late"), 0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.path("new/folder")), {}), 1);
}

TEST_F(SettingsTest, AnUnreadableFileCountsAsAFirstStartAndIsReplaced) {
  for (const char* content : {"", R"({"count": 2, "se)", "[2]", "\xff\xfe", R"({"count": 2, "x": "two"})",
                              R"({"count": 2, "x": 1e300})", R"({"count": 4294967298})"}) {
    SCOPED_TRACE(content);
    files.write("settings", content);
    startWith("settings");
    EXPECT_EQ(takeProblems(), Names{settingsFile});
    EXPECT_EQ(settings().getInt("count"), 0);

    settings().setInt("count", 1);
    settings().flush();
    restart();
    EXPECT_EQ(settings().getInt("count"), 1);
  }
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
  files.write("settings", R"({"count": 1})");
  files.write("settings.new/in the way", "");
  for (const char* name : {"settings", "box.png/settings"}) {
    startWith(name);
    settings().setInt("count", 2);
    settings().flush();
    EXPECT_EQ(takeProblems(), Names{settingsFile});
    EXPECT_EQ(settings().getInt("count"), 2);
  }
  EXPECT_EQ(files.read("settings"), R"({"count": 1})");
}

}  // namespace
}  // namespace lf
