/*
 * Stores settings, restarts the engine and checks what is read back. startWith() chooses the file
 * and restarts, which loads it. Nothing set after the last flush() survives, so a restart stands
 * for a process that ends suddenly. Bad content and failed writes must be reported while the
 * settings stay usable in memory.
 */
#include "engine/settings.h"

#include <gmock/gmock.h>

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
  // Exactly one entry: the flush must leave no helper file beside the settings.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.path("new/folder")), {}), 1);
}

// Only what is bad is lost, and the report says what that was.
TEST_F(SettingsTest, AnUnreadableFileCountsAsAFirstStartAndABadValueIsForgottenAlone) {
  // 4294967298 is 2^32 + 2, so a plain cut to 32 bits would pass it off as 2; the expected count
  // is 0. 1e300 is a number but does not fit an int.
  const struct {
    const char* content;
    int count, mail;
    const char* reason;
  } cases[] = {
      {"", 0, 0, "parse"},
      {R"({"count": 2, "se)", 0, 0, "parse"},
      {"[2]", 0, 0, "no keys"},
      {"\xff\xfe", 0, 0, "parse"},
      {R"({"count": 2, "FirstMail": 1, "x": "two"})", 2, 1, R"("x" is not an int)"},
      {R"({"count": 2, "FirstMail": 1, "x": 1e300, "y": [1]})", 2, 1, R"("x" and "y" are not ints)"},
      {R"({"count": 4294967298, "FirstMail": 1})", 0, 1, R"("count" is not an int)"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.content);
    files.write("settings", each.content);
    startWith("settings");
    const std::vector<Event> problems = log.takeProblems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems[0].name, settingsFile);
    EXPECT_THAT(problems[0].detail, testing::HasSubstr(each.reason));
    EXPECT_EQ(settings().getInt("count"), each.count);
    EXPECT_EQ(settings().getInt("FirstMail"), each.mail);

    // The next flush must replace the bad file, and the good values read from it must still be
    // there after a restart.
    settings().setInt("count", 1);
    settings().flush();
    restart();
    EXPECT_EQ(settings().getInt("count"), 1);
    EXPECT_EQ(settings().getInt("FirstMail"), each.mail);
  }
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
  files.write("settings", R"({"count": 1})");
  // Each path fails in its own way: a folder occupies settings.new, where the new content has to
  // go first; box.png is a file and can hold no other file; and folder is itself a folder that is
  // not empty.
  files.write("settings.new/in the way", "");
  files.write("folder/in the way", "");
  for (const char* name : {"settings", "box.png/settings", "folder"}) {
    startWith(name);
    // A folder cannot be read either.
    EXPECT_EQ(takeProblems(), name == std::string("folder") ? Names{settingsFile} : Names{});
    settings().setInt("count", 2);
    settings().flush();
    EXPECT_EQ(takeProblems(), Names{settingsFile});
    EXPECT_EQ(settings().getInt("count"), 2);
  }
  EXPECT_EQ(files.read("settings"), R"({"count": 1})");
  EXPECT_TRUE(std::filesystem::exists(files.path("settings.new/in the way")));
  EXPECT_FALSE(std::filesystem::exists(files.path("folder.new")));
}

}  // namespace
}  // namespace lf
