/*
 * Runs the simulator's text commands against an app inside the test and compares the JSON that
 * each returns. The commands share one phone, so their order counts: a picture is taken before the
 * camera is given it, and a log entry appears only after the tap that causes it.
 */
#include "platform/simulated/Commands.h"
#include "tests/support/AppTest.h"

namespace tindrel {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Commands : public AppTest {
protected:
    std::string run(const std::string& line) { return sim::runCommand(phone(), line).json; }
};

TEST_F(Commands, EachIsAnsweredByOneLineOfJson)
{
    EXPECT_EQ(run("# a comment"), "");
    EXPECT_EQ(run("wait 1000"), R"({"ok":true})");

    const std::string look = run("look");
    EXPECT_THAT(look, HasSubstr(R"({"text":"Tindrel","x":0,"y":50,"w":480,"h":38,"layer":"Level0"})"));
    EXPECT_THAT(look, HasSubstr(R"({"name":"Level3","x":0,"y":0,"w":0,"h":0,"layer":"Level3"})"));
    EXPECT_THAT(look, testing::Not(HasSubstr("LevelL")));

    // The space in the file name shows that the path is the rest of the line and not just its next
    // word.
    EXPECT_EQ(run("shot " + pathOf("a shot.png")), R"({"ok":true})");
    EXPECT_EQ(run("camera " + pathOf("a shot.png")), R"({"ok":true})");
    EXPECT_EQ(hardware().cameraView, phone().screenshot());

    EXPECT_EQ(run("tap-text This application is provided to you by Plorvex Application"), R"({"ok":true})");
    EXPECT_EQ(run("log"), R"({"ok":true,"log":[{"what":"browser","url":"https://plorvex.example/"}]})");
}

TEST_F(Commands, MistakesAreErrorsAndOnlyTheLogOutlivesTheApp)
{
    // "1,5" must not pass for a number, and "nan", which some parsers accept, must not pass for a
    // time.
    for (const char* const line :
         {"dance", "tap 1", "tap 1 x", "tap 1,5 2", "wait -5", "wait nan", "pinch 1 1 0", "tap-text Nothing",
          "type x", "pick cancel", "camera missing.jpg", "shot /missing/shot.png"})
        EXPECT_THAT(run(line), StartsWith(R"({"ok":false,"error":")")) << line;

    // Going back from the first screen quits the app. Commands that need it then fail, while the
    // log can still be read.
    EXPECT_EQ(run("back"), R"({"ok":true})");
    EXPECT_FALSE(sim::runCommand(phone(), "wait 1").ok);
    EXPECT_EQ(run("log"), R"({"ok":true,"log":[{"what":"quit"}]})");
}

} // namespace
} // namespace tindrel
