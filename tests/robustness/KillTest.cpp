#include "runtime/files/PictureFiles.h"
#include "shell/Lang/Lang.h"
#include "shell/Utils/Texts.h"
#include "tests/robustness/Effort.h"
#include "tests/support/AppTest.h"

#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace tindrel {
namespace {

using Clock = std::chrono::steady_clock;
using testing::ElementsAre;

/// Pulls the plug on a second process in the middle of its work, and then looks at what it has left.
class Kill : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // A small photo, so that the time goes into writing rather than into encoding.
        ASSERT_TRUE(
            writeFile(pathOf("photo.jpg"), encodeJpeg(phone().screenshot().scaled({400, 300}), 90).value()));
        const std::string list = concat("wait 2101\ntap-text ", getLang("Dimensioning"), "\n");
        importing = concat(list, "tap-text ", getLang("AddNewDimensioningProject"),
                           "\nwait 500\ntap-name library\npick ", pathOf("photo.jpg"), "\n");
        saving = list + "tap-name dim_1\nwait 100\ntap-name lineTool\nwait 400\ndrag 100 300 400 400 50\n"
                        "tap-name lineToolCheck\nwait 400\ntap-name checkTool\nwait 500\n";
    }

    /// Runs the script in tindrel-sim, and kills that so long after its last command has begun; without a
    /// delay, once that command is done. Gives the time for which the command ran.
    Clock::duration runAndKill(const std::string& script, std::optional<Clock::duration> delay)
    {
        switchOff();
        EXPECT_TRUE(writeFile(pathOf("script"), script));
        FILE* const answers =
            popen(concat("echo $$; exec '" SIMULATOR "' --data '", pathOf(""), "' '", pathOf("script"), "'")
                      .c_str(),
                  "r");
        const auto nextLine = [&] {
            std::array<char, 256> line{};
            return std::string{std::fgets(line.data(), line.size(), answers) ? line.data() : ""};
        };

        const pid_t process = std::stoi(nextLine());
        for (auto commands = std::ranges::count(script, '\n'); commands > 1; --commands)
            EXPECT_EQ(nextLine(), "{\"ok\":true}\n");
        const auto start = Clock::now();
        if (delay)
            std::this_thread::sleep_for(*delay);
        else
            EXPECT_EQ(nextLine(), "{\"ok\":true}\n");
        const auto time = Clock::now() - start;

        kill(process, SIGKILL);
        pclose(answers);
        restart();
        return time;
    }

    std::string elements() { return sql("select elements from ImageDimensions where id = 1").at(0); }

    Lines storedPictures()
    {
        Lines names;
        for (const auto& file : std::filesystem::directory_iterator(pathOf("storage/dimensions"))) {
            if (file.path().extension() == ".jpg") {
                EXPECT_TRUE(readPicture(fileLocator(file.path().string()))) << file.path();
                names.push_back(file.path().filename());
            }
        }
        std::ranges::sort(names);
        return names;
    }

    void deleteTheSecondProject()
    {
        tapPhrase("Dimensioning");
        tapNamed("trashcan");
        tapPhrase("Yes");
        wait(100ms);
    }

    std::string importing;
    std::string saving;
};

TEST_F(Kill, AnImportOrASaveThatIsCutShortLosesNothing)
{
    const auto importTime = runAndKill(importing, {});
    const auto saveTime = runAndKill(saving, {});
    const std::string line = elements().substr(1, elements().size() - 2);
    ASSERT_THAT(line, testing::HasSubstr("\"line\""));

    std::mt19937 random(1);
    std::map<std::string, int> outcomes;
    for (int round = 0; round < effort(12, 200) && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const bool imports = round % 2 == 0;
        const std::string before = elements();
        runAndKill(imports ? importing : saving,
                   (imports ? importTime : saveTime) * static_cast<int>(random() % 120) / 100);

        EXPECT_FALSE(showsPhrase("CannotSave"));
        EXPECT_THAT(sql("pragma integrity_check"), ElementsAre("ok"));
        const std::string oneMore = concat(before.substr(0, before.size() - 1), ",", line, "]");
        EXPECT_THAT(elements(), testing::AnyOf(before, imports ? before : oneMore));

        const Lines others = sql("select elements from ImageDimensions where id <> 1");
        ++outcomes[imports ? concat("import: ", std::to_string(others.size()), " row, ",
                                    std::to_string(storedPictures().size() - 3), " pictures")
                           : concat("save: ", elements() == before ? "old" : "new", " elements")];
        if (!others.empty()) {
            EXPECT_THAT(others, ElementsAre("[]"));
            deleteTheSecondProject();
        }
        EXPECT_THAT(sql("select id from ImageDimensions"), ElementsAre("1"));
        EXPECT_THAT(storedPictures(), ElementsAre("dim_1.jpg", "dim_1_p.jpg", "dim_complete_1.jpg"));
    }
    std::cout << testing::PrintToString(outcomes) << '\n';
}

} // namespace
} // namespace tindrel
