/*
 * Runs the probe program with a script on its standard input and checks its exit status, its
 * messages and the JSON lines it prints. run() leaves the output in files named out and errors,
 * which the next run overwrites, so printed() tells of the latest run only. Times are those of the
 * game's clock, in frames of a sixtieth of a second.
 */
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/engine_test.h"
#include "support/game_rig.h"

namespace lf {
namespace {

using nlohmann::json;

// Runs the program itself, as an outside script would.
class ProbeTest : public testing::Test {
 protected:
  int run(const std::string& script, const std::string& arguments = "") {
    files.write("script", script);
    // It runs inside the temporary folder, so relative names in a script, such as those of shots,
    // end up there. arguments goes to the shell as it is, and callers quote their paths.
    const std::string command =
        "cd '" + files.path() + "' && '" LANTERNFOLD_PROBE "' " + arguments + " <script >out 2>errors";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<json> printed(const std::string& event) const {
    std::vector<json> lines;
    std::istringstream out(files.read("out"));
    for (std::string text; std::getline(out, text);) {
      // parse() throws on a line that is not JSON, so stray output fails the test.
      const json line = json::parse(text);
      if (line.at("event") == event) lines.push_back(line);
    }
    return lines;
  }

  TempFolder files;
};

TEST_F(ProbeTest, PrintsTimedTouchesSoundsAndScenes) {
  // Each touch command takes a frame: press at 4, move at 4 + 1/60 = 4.016667, release at 4 +
  // 2/60. The tap begins at 4.05 and ends a frame later, but its button answers at the beginning,
  // when scene and sound are logged.
  ASSERT_EQ(run("set MainLOpen 2\nopen View1\nwait 4\npress 441 29\nmove 450.5 30\nrelease\ntap -50 680\n"),
            0);
  EXPECT_EQ(json(printed("touch")), R"([
    {"t":4.0,"event":"touch","phase":"began","x":441,"y":29},
    {"t":4.016667,"event":"touch","phase":"moved","x":450.5,"y":30},
    {"t":4.033333,"event":"touch","phase":"ended","x":450.5,"y":30},
    {"t":4.05,"event":"touch","phase":"began","x":-50,"y":680},
    {"t":4.066667,"event":"touch","phase":"ended","x":-50,"y":680}])"_json);
  EXPECT_EQ(json(printed("scene")), R"([
    {"t":0.0,"event":"scene","screen":"MainScreen","transition":"none","seconds":0},
    {"t":0.0,"event":"scene","screen":"View1","transition":"none","seconds":0},
    {"t":4.05,"event":"scene","screen":"SubLevel2","transition":"fade","seconds":0.5}])"_json);
  EXPECT_EQ(printed("sound").back(),
            R"({"t":4.05,"event":"sound","file":"Other button.mp3","loop":false})"_json);
}

TEST_F(ProbeTest, PrintsTheTreeWithTheStateAndEachNodesParent) {
  ASSERT_EQ(run("set Open3Level 5\nset RSCENENO 2\nopen View1\ntree\n"), 0);
  const json tree = printed("tree").at(0);
  EXPECT_EQ(tree["screen"], "View1");
  EXPECT_EQ(tree["state"], R"({"MainLOpen":1,"LEVEL_NO":1,"RSCENENO":2,"OpenLevel":1,"Open2Level":1,
                               "Open3Level":5,"Open4Level":1,"Open5Level":1,"Open6Level":1})"_json);
  EXPECT_EQ(tree["loops"], json::array());

  int index = 0, buttons = 0, backButtons = 0;
  for (const json& node : tree["nodes"]) {
    // A parent is listed before its children, so its index is lower than the node's own; -1 means
    // the layer itself.
    EXPECT_LT(node.at("parent"), index++);
    buttons += node.at("kind") == "button" && node.at("parent") >= 0;
    backButtons += node.at("kind") == "sprite" && node.at("parent") == -1 && node.at("x") == -50 &&
                   node.at("y") == 680 && node.at("visible") == true && node.at("opacity") == 255;
  }
  EXPECT_GT(buttons, 1);
  EXPECT_EQ(backButtons, 1);
}

TEST_F(ProbeTest, PlayGoesFromScreenToScreen) {
  ASSERT_EQ(run("set MainLOpen 3\nplay\nplay\ntree\nplay\n"), 0) << files.read("errors");
  const std::vector<json> scenes = printed("scene");
  ASSERT_EQ(scenes.size(), 4);
  EXPECT_EQ(scenes[2]["screen"], "SubLevel3");
  EXPECT_EQ(scenes[3]["screen"], "View1");
  const json tree = printed("tree").at(0);
  // The second play ends as SubLevel3 is asked for, so the tree still shows the screen being left,
  // about a frame later at most.
  EXPECT_EQ(tree["screen"], "LevelScreen");
  EXPECT_NEAR(tree["t"], scenes[2]["t"], 0.02);
}

TEST_F(ProbeTest, TheMonkeyRepeatsWithItsSeed) {
  const auto monkey = [&](const std::string& seed) {
    EXPECT_EQ(run("seed " + seed + "\nmonkey 60\ntree\n"), 0) << files.read("errors");
    return files.read("out");
  };
  const std::string first = monkey("5");
  EXPECT_EQ(printed("tree").at(0)["t"], 60);
  EXPECT_GT(printed("scene").size(), 2);
  EXPECT_TRUE(monkey("5") == first);
  EXPECT_FALSE(monkey("6") == first);
}

TEST_F(ProbeTest, ShotsAreTakenAtTheirMoment) {
  ASSERT_EQ(run("shot-in 1 planned.png\nshot start.png\nwait 1\nshot a second.png\n"), 0)
      << files.read("errors");
  EXPECT_EQ(HeadlessPictures().prepare({.path = files.path("start.png")}), Size(1280, 768));
  // A shot planned a second ahead must equal one taken after waiting a second; the start differs,
  // so the picture does change in between.
  EXPECT_TRUE(files.read("planned.png") == files.read("a second.png"));
  EXPECT_FALSE(files.read("start.png") == files.read("a second.png"));
}

// The house's first step: the loader lifts a tree onto the tipper, whose hidden cargo slot then draws.
TEST_F(ProbeTest, TracesEveryFrameWithTheSlotsThatDraw) {
  // The interval is one frame, 1/60 rounded up. trace 0 ends the tracing, so the last wait adds no
  // trees and the last one is from the moment of leaving.
  ASSERT_EQ(run("set RSCENENO 1\nopen View4\nwait 1\ntrace 0.0166667\nplay\ntrace 0\nwait 1\n"), 0)
      << files.read("errors");
  const std::vector<json> trees = printed("tree");
  const double leaving = printed("scene").back()["t"];
  ASSERT_GT(trees.size(), 600);
  EXPECT_NEAR(trees.front()["t"], 1 + 1.0 / 60, 1e-5);
  EXPECT_NEAR(trees.back()["t"], leaving, 1e-5);
  for (std::size_t i = 1; i < trees.size(); ++i) {
    ASSERT_NEAR(trees[i]["t"].get<double>() - trees[i - 1]["t"].get<double>(), 1.0 / 60, 1e-5) << i;
  }

  int framesWithCargo = 0;
  for (const json& tree : trees) {
    for (const json& node : tree["nodes"]) {
      if (node["file"] != "Vehicle_16") continue;
      // Only there are the node's box and its slots' in the same coordinates.
      const bool onTheLayer = node["parent"] == -1;
      for (const json& slot : node.at("slots")) {
        EXPECT_GT(slot["alpha"], 0);
        // Each box is rounded on its own.
        constexpr double kRounding = 0.002;
        const json &box = slot["box"], &around = node["box"];
        for (std::size_t side = 0; onTheLayer && side < 4; ++side) {
          // Positive where the slot sticks out: the first two numbers are the lower edges, the
          // last two the upper. A slot from 9 in a node from 10 gives 1, and so does one up to 51
          // in a node up to 50.
          const double outwards =
              (side < 2 ? 1 : -1) * (around[side].get<double>() - box[side].get<double>());
          EXPECT_LE(outwards, kRounding) << slot;
        }
        framesWithCargo += slot["name"] == "Tree_1";
      }
    }
  }
  EXPECT_GT(framesWithCargo, 60);
  // At least a second has to pass without the cargo too, so a slot that is drawn all the time
  // fails.
  EXPECT_LT(framesWithCargo, static_cast<int>(trees.size()) - 60);
}

TEST_F(ProbeTest, ReadsTheAssetsFromTheFolderThatItIsGiven) {
  const TempFolder assets;
  assets.linkTo(builtAssetFolder());
  // A file that is no picture is reported as missing, and the run still succeeds.
  assets.write("MS_BG.png", "no picture");

  ASSERT_EQ(run("tree\n", "--assets '" + assets.path() + "'"), 0) << files.read("errors");
  const std::vector<json> missing = printed("missing");
  ASSERT_EQ(missing.size(), 1);
  EXPECT_EQ(missing[0]["name"], "MS_BG.png");
  EXPECT_EQ(printed("tree").at(0)["screen"], "MainScreen");

  // A folder that is not there, an option without its value and an unknown option; each ends the
  // program before the script's tree is printed.
  for (const std::string& arguments :
       Names{"--assets '" + files.path("none") + "'", "--assets", "--sounds x"}) {
    EXPECT_EQ(run("tree\n", arguments), 1) << arguments;
    EXPECT_NE(files.read("errors"), "") << arguments;
    EXPECT_TRUE(printed("tree").empty()) << arguments;
  }
}

TEST_F(ProbeTest, ABadCommandEndsItWithAMessage) {
  for (const std::string line :
       {"dance", "open View10", "set MUSIC 0", "set LEVEL_NO 1.5", "tap 1", "wait -1", "wait soon", "trace",
        "release now", "shot", "shot no/such/folder.png"}) {
    // The blank line and the comment are passed over; the message has to repeat the bad line, and
    // the tree after it must not be printed.
    EXPECT_EQ(run("\n# a comment\n" + line + "\ntree\n"), 1) << line;
    EXPECT_NE(files.read("errors").find(line), std::string::npos) << line;
    EXPECT_TRUE(printed("tree").empty()) << line;
  }
}

}  // namespace
}  // namespace lf
