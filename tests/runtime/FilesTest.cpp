#include "runtime/files/Files.h"
#include "shell/Utils/Texts.h"
#include "tests/support/FullDisk.h"
#include "tests/support/PhoneTest.h"
#include "tests/support/WriteProbe.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>

namespace tindrel {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr std::string_view oldBytes = "the old file, longer than the new";
constexpr std::string_view newBytes = "the new file";

/// Runs the writer in a process of its own, with the fault library failing a call of it or ending it there,
/// as the setting says ("FAIL=…", "KILL_AT=…"); gives whether it said that the write succeeded.
bool writeWithFault(const std::string& path, std::string_view bytes, const std::string& fault)
{
    const auto equals = fault.find('=');
    // The folder itself counts too, for its sync.
    return writeUnderFaults(fs::path(path).parent_path().string(), {path}, bytes,
                            {{fault.substr(0, equals), fault.substr(equals + 1)}});
}

mode_t modeOf(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

/// The names in the folder, the scratch names of a write among them.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

void putFile(const std::string& path, std::string_view bytes, mode_t mode = 0644)
{
    ASSERT_TRUE(writeFile(path, bytes));
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

class Files : public PhoneTest {
protected:
    void SetUp() override
    {
        folder_ = pathOf("files");
        ASSERT_TRUE(makeFolder(folder_));
    }

    [[nodiscard]] std::string in(std::string_view name) const { return concat(folder_, "/", name); }

    std::string folder_;
};

/// What is at the place before the write, and what must hold after it besides the new bytes at the place.
struct Place {
    std::string_view name;
    std::function<void(const std::string& folder, const std::string& place)> before;
    std::function<void(const std::string& folder, const std::string& place)> after;
};

/// The mode of a new file as the process's umask makes it.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

const Place places[] = {
    {"Nothing", [](auto&, auto&) {},
     [](auto&, const std::string& place) { EXPECT_EQ(modeOf(place), newFileMode()); }},
    {"AFile", [](auto&, const std::string& place) { putFile(place, oldBytes, 0644); },
     [](auto&, const std::string& place) { EXPECT_EQ(modeOf(place), 0644U); }},
    {"AFileForItsOwnerAlone", [](auto&, const std::string& place) { putFile(place, oldBytes, 0600); },
     [](auto&, const std::string& place) { EXPECT_EQ(modeOf(place), 0600U); }},
    {"AProgram", [](auto&, const std::string& place) { putFile(place, oldBytes, 0755); },
     [](auto&, const std::string& place) { EXPECT_EQ(modeOf(place), 0755U); }},
    {"ALinkToAFileBesideIt",
     [](const std::string& folder, const std::string& place) {
         putFile(folder + "/target", oldBytes, 0600);
         fs::create_symlink("target", place);
     },
     [](const std::string& folder, const std::string& place) {
         EXPECT_TRUE(fs::is_symlink(place));
         EXPECT_EQ(readFile(fileLocator(folder + "/target")), newBytes);
         EXPECT_EQ(modeOf(folder + "/target"), 0600U);
     }},
    {"ALinkToAFileElsewhereThroughAnotherLink",
     [](const std::string& folder, const std::string& place) {
         fs::create_directories(folder + "/elsewhere");
         putFile(folder + "/elsewhere/target", oldBytes, 0644);
         fs::create_symlink(folder + "/elsewhere/target", folder + "/first");
         fs::create_symlink("first", place);
     },
     [](const std::string& folder, const std::string& place) {
         EXPECT_TRUE(fs::is_symlink(place) && fs::is_symlink(folder + "/first"));
         EXPECT_EQ(readFile(fileLocator(folder + "/elsewhere/target")), newBytes);
         EXPECT_EQ(namesIn(folder + "/elsewhere"), std::vector<std::string>{"target"}) << "no scratch left";
     }},
    {"ALinkToNothingYet", [](auto&, const std::string& place) { fs::create_symlink("later", place); },
     [](const std::string& folder, const std::string& place) {
         EXPECT_TRUE(fs::is_symlink(place));
         EXPECT_EQ(readFile(fileLocator(folder + "/later")), newBytes);
     }},
    {"FilesOfTheUserThatLookLikeScratch",
     [](const std::string& folder, const std::string& place) {
         putFile(place + ".part", "the user's", 0644);
         putFile(folder + "/.tindrel-scratch-", "the user's", 0644);
         putFile(folder + "/.tindrel-scratch-0123456789a", "the user's", 0644);
     },
     [](const std::string& folder, const std::string& place) {
         for (const std::string& name :
              {place + ".part", folder + "/.tindrel-scratch-", folder + "/.tindrel-scratch-0123456789a"})
             EXPECT_EQ(readFile(fileLocator(name)), "the user's") << name;
     }},
};

void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.name;
}

class WritingAFile : public Files, public testing::WithParamInterface<Place> {};

/// The file gets the new bytes whole, whatever was at its place, and nothing else changes but what the
/// place was: a link stays a link, a file keeps its mode, and no scratch name is left.
TEST_P(WritingAFile, PutsTheBytesInTheFileThatThePlaceNames)
{
    const std::string place = in("photo.jpg");
    GetParam().before(folder_, place);
    std::vector<std::string> names = namesIn(folder_);
    if (!fs::exists(fs::symlink_status(place)))
        names.emplace_back("photo.jpg");
    if (GetParam().name == "ALinkToNothingYet")
        names.emplace_back("later");

    ASSERT_TRUE(writeFile(place, newBytes));
    EXPECT_EQ(readFile(fileLocator(place)), newBytes);
    GetParam().after(folder_, place);
    EXPECT_THAT(namesIn(folder_), UnorderedElementsAreArray(names));

    // The start deletes only what a write left under a scratch name of its own.
    putFile(in(".tindrel-scratch-aB3dE6gH9j"), "half a write");
    removeUnfinishedWrites(folder_);
    EXPECT_THAT(namesIn(folder_), UnorderedElementsAreArray(names));
}

INSTANTIATE_TEST_SUITE_P(EachPlace, WritingAFile, testing::ValuesIn(places),
                         [](const auto& row) { return std::string{row.param.name}; });

/// A call that fails on the way, in the kernel or on the disk, fails the write and leaves the old file at
/// its place and no scratch beside it. Only a failed sync of the folder comes after the rename: the place
/// then holds the new file, but the write cannot say that a power cut would not take it back.
TEST_F(Files, AFailureOnTheWayFailsTheWriteAndLeavesTheOldFile)
{
    const std::string place = in("photo.jpg");
    for (const std::string_view fault :
         {"open:.tindrel-scratch-:28", "write:.tindrel-scratch-:28", "fsync:.tindrel-scratch-:5",
          "close:.tindrel-scratch-:5", "rename:.tindrel-scratch-:5", "fsync:files$:5"}) {
        SCOPED_TRACE(fault);
        putFile(place, oldBytes, 0600);
        EXPECT_FALSE(writeWithFault(place, newBytes, concat("FAIL=", fault)));
        EXPECT_EQ(readFile(fileLocator(place)), fault.starts_with("fsync:files") ? newBytes : oldBytes);
        EXPECT_EQ(modeOf(place), 0600U);
        EXPECT_THAT(namesIn(folder_), testing::ElementsAre("photo.jpg"));
    }
    EXPECT_TRUE(writeWithFault(place, newBytes, "FAIL=link:/:1")) << "a filesystem without hard links";
}

/// The new bytes are never open to more readers than the file that they replace: the scratch file has the
/// mode of that file from the moment it is made, as a write that ends at its first byte shows.
TEST_F(Files, TheNewBytesAreNoMoreOpenThanTheOldFile)
{
    const std::string place = in("photo.jpg");
    for (const mode_t mode : {0600U, 0640U, 0400U, 0755U}) {
        SCOPED_TRACE(mode);
        putFile(place, oldBytes, mode);
        EXPECT_FALSE(writeWithFault(place, newBytes, "KILL_AT=2")) << "ended at the first write";
        std::vector<std::string> scratch;
        for (const std::string& name : namesIn(folder_)) {
            if (name != "photo.jpg")
                scratch.push_back(name);
        }
        ASSERT_EQ(scratch.size(), 1U);
        EXPECT_EQ(modeOf(in(scratch.front())) & ~mode, 0U) << std::oct << modeOf(in(scratch.front()));
        removeUnfinishedWrites(folder_);
    }
}

TEST_F(Files, AFullDiskAMissingFolderOrAFolderInThePlaceFailTheWrite)
{
    const std::string place = in("photo.jpg");
    putFile(place, oldBytes);
    {
        const FullDisk full(4);
        EXPECT_FALSE(writeFile(place, newBytes));
    }
    EXPECT_EQ(readFile(fileLocator(place)), oldBytes);
    EXPECT_FALSE(writeFile(in("missing/photo.jpg"), newBytes));
    ASSERT_TRUE(makeFolder(in("a folder")));
    EXPECT_FALSE(writeFile(in("a folder"), newBytes));
    EXPECT_THAT(namesIn(folder_), testing::UnorderedElementsAre("photo.jpg", "a folder"));
}

} // namespace
} // namespace tindrel
