#include "dimensioning/storage/PictureSwap.h"
#include "shell/Utils/Texts.h"
#include "tests/support/PhoneTest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace tindrel {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

const RowValues stored{.id = 1, .description = "stored", .elements = "[]"};
const RowValues coming{.id = 1, .description = "coming", .elements = "[{}]"};

class PictureSwaps : public PhoneTest {
protected:
    void SetUp() override
    {
        folder_ = pathOf("pictures");
        ASSERT_TRUE(makeFolder(folder_));
    }

    void leave(std::string_view name, std::string_view bytes) const
    {
        ASSERT_TRUE(writeFile(concat(folder_, "/", name), bytes));
    }

    [[nodiscard]] std::map<std::string, Bytes> files() const
    {
        std::map<std::string, Bytes> all;
        for (const auto& entry : fs::directory_iterator(folder_))
            all[entry.path().filename().string()] =
                fs::is_directory(entry) ? "a folder"
                                        : readFile(fileLocator(entry.path().string())).value_or("");
        return all;
    }

    /// The project of a picture is the part of its name before the first dot or dash, and the last picture
    /// of its swaps is "<project>-last.jpg".
    void settle(const std::map<std::string, std::optional<std::string>>& rowTags) const
    {
        PictureSwap::settleUnfinished(
            folder_, [&](std::string_view picture) { return rowTags.at(std::string{projectOf(picture)}); },
            [](std::string_view picture) { return concat(projectOf(picture), "-last.jpg"); });
    }

    static std::string_view projectOf(std::string_view picture)
    {
        return picture.substr(0, picture.find_first_of(".-"));
    }

    std::string folder_;
};

TEST_F(PictureSwaps, PutNewPicturesInPlaceOnlyWhenTheRowIsWrittenAndTakeThemBackOtherwise)
{
    leave("a.jpg", "old a");
    const Bytes newA = "new a";
    const Bytes newB = "new b";
    {
        PictureSwap swap(folder_, coming, {{"a.jpg", &newA}, {"b.jpg", &newB}});
        ASSERT_TRUE(swap.write());
        EXPECT_EQ(files().at("a.jpg"), "old a") << "the old stays until the row is written";
        EXPECT_EQ(files().size(), 3U);
        swap.discard();
        EXPECT_THAT(files(), UnorderedElementsAre(Pair("a.jpg", "old a")));
    }
    PictureSwap swap(folder_, coming, {{"a.jpg", &newA}, {"b.jpg", &newB}});
    ASSERT_TRUE(swap.write());
    swap.finish();
    EXPECT_THAT(files(), UnorderedElementsAre(Pair("a.jpg", "new a"), Pair("b.jpg", "new b")));

    // A place that a folder has taken refuses the swap before anything is written.
    ASSERT_TRUE(makeFolder(folder_ + "/c.jpg"));
    PictureSwap blocked(folder_, coming, {{"a.jpg", &newB}, {"c.jpg", &newB}});
    EXPECT_FALSE(blocked.write());
    EXPECT_THAT(files(), UnorderedElementsAre(Pair("a.jpg", "new a"), Pair("b.jpg", "new b"),
                                              Pair("c.jpg", "a folder")));
}

TEST_F(PictureSwaps, SetAsidePicturesGoWithTheRowOrComeBack)
{
    leave("a.jpg", "a");
    leave("b.jpg", "b");
    const std::vector<std::string> pictures{"a.jpg", "b.jpg", "missing.jpg"};
    ASSERT_TRUE(PictureSwap::setAside(folder_, pictures));
    EXPECT_THAT(files(), UnorderedElementsAre(Pair("a.jpg.gone", "a"), Pair("b.jpg.gone", "b")));
    PictureSwap::bringBack(folder_, pictures);
    EXPECT_THAT(files(), UnorderedElementsAre(Pair("a.jpg", "a"), Pair("b.jpg", "b")));

    ASSERT_TRUE(PictureSwap::setAside(folder_, pictures));
    PictureSwap::deleteSetAside(folder_, pictures);
    EXPECT_THAT(files(), IsEmpty());
}

/// What an interrupted write or delete left, and how the row of its project stands at the start.
struct Leftover {
    std::string_view name;
    std::string_view left;
    /// The row's tag, "" for no row, and nothing where it cannot be read.
    std::optional<std::string> row;
    std::map<std::string, Bytes> settled;
};

std::vector<Leftover> leftovers()
{
    const std::string newName = concat("a.jpg.", tagOf(coming), ".new");
    const std::string comingTag = tagOf(coming);
    return {
        {"ANewPictureOfTheRow", "", comingTag, {{"a.jpg", "new"}, {"b.jpg", "b"}}},
        {"ANewPictureOfAnotherRow", "", "another", {{"a.jpg", "old"}, {"b.jpg", "b"}}},
        {"ANewPictureWithoutARow", "", "", {{"a.jpg", "old"}, {"b.jpg", "b"}}},
        {"ANewPictureOfARowThatCannotBeRead",
         "",
         std::nullopt,
         {{"a.jpg", "old"}, {newName, "new"}, {"b.jpg", "b"}}},
        {"APictureSetAsideWithAFreePlace", "gone", comingTag, {{"a.jpg", "set aside"}, {"b.jpg", "b"}}},
        {"APictureSetAsideWhosePlaceIsTaken", "gone taken", comingTag, {{"a.jpg", "old"}, {"b.jpg", "b"}}},
        {"APictureSetAsideWithoutARow", "gone", "", {{"b.jpg", "b"}}},
        {"APictureSetAsideOfARowThatCannotBeRead",
         "gone",
         std::nullopt,
         {{"a.jpg.gone", "set aside"}, {"b.jpg", "b"}}},
    };
}

class Settling : public PictureSwaps, public testing::WithParamInterface<Leftover> {};

/// Each leftover is settled the way that the row of its own project tells, and the other project's pictures
/// are settled all the same, whatever becomes of it.
TEST_P(Settling, EndsEachLeftoverTheWayItsRowTells)
{
    const Leftover& leftover = GetParam();
    if (leftover.left.starts_with("gone")) {
        leave("a.jpg.gone", "set aside");
        if (leftover.left.ends_with("taken"))
            leave("a.jpg", "old");
    } else {
        leave("a.jpg", "old");
        leave(concat("a.jpg.", tagOf(coming), ".new"), "new");
    }
    leave("b.jpg", "b");
    leave(concat("b.jpg.", tagOf(coming), ".new"), "a write of b that never reached its row");
    settle({{"a", leftover.row}, {"b", tagOf(stored)}});
    EXPECT_EQ(files(), leftover.settled);
}

INSTANTIATE_TEST_SUITE_P(EachLeftover, Settling, testing::ValuesIn(leftovers()),
                         [](const auto& row) { return std::string{row.param.name}; });

/// Only a name that a write of the app makes is settled: any other is left as it is, even where its tag
/// would match a row, as an empty one matches a project without a row.
TEST_F(PictureSwaps, NamesThatNoWriteMakesAreLeftAlone)
{
    const std::string tag = tagOf(coming);
    std::string upper = tag;
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::vector<std::string> names{"a.jpg..new",
                                         concat("a.jpg.", tag.substr(1), ".new"),
                                         concat("a.jpg.", tag, "0.new"),
                                         concat("a.jpg.", upper, ".new"),
                                         concat("a.jpg.", tag.substr(1), "g.new"),
                                         concat(".", tag, ".new")};
    for (const std::string& name : names)
        leave(name, "not ours");
    settle({{"a", ""}, {"", ""}});
    PictureSwap::settleUnfinished(
        folder_,
        [&](std::string_view picture) -> std::optional<std::string> {
            return picture == "a.jpg" ? concat(tag.substr(1), "g") : tag;
        },
        [](std::string_view) { return std::string{"a-last.jpg"}; });
    std::map<std::string, Bytes> left;
    for (const std::string& name : names)
        left[name] = "not ours";
    EXPECT_EQ(files(), left);
}

/// Where the row holds the values already, the pictures of a swap go to their places only with its last:
/// while that still has its new name, or once its place holds it; otherwise the swap never got as far as
/// its last name, and the old pictures stay.
TEST_F(PictureSwaps, ThePicturesOfASwapGoOnlyWithItsLast)
{
    const Bytes newA = "new a";
    const Bytes newLast = "new last";
    struct Case {
        std::string_view name;
        /// How far the swap got: the last picture under its new name, in its place, or never named.
        std::string_view last;
        std::map<std::string, Bytes> settled;
    };
    for (const Case& each :
         {Case{"TheLastStillNew", "new", {{"a.jpg", "new a"}, {"a-last.jpg", "new last"}}},
          Case{"TheLastInPlace", "in place", {{"a.jpg", "new a"}, {"a-last.jpg", "new last"}}},
          Case{"TheLastNeverNamed", "", {{"a.jpg", "old a"}, {"a-last.jpg", "old last"}}}}) {
        SCOPED_TRACE(each.name);
        fs::remove_all(folder_);
        ASSERT_TRUE(makeFolder(folder_));
        leave("a.jpg", "old a");
        leave("a-last.jpg", "old last");
        {
            PictureSwap swap(folder_, stored, {{"a.jpg", &newA}, {"a-last.jpg", &newLast}});
            ASSERT_TRUE(swap.write(true));
            EXPECT_EQ(files().size(), 4U);
        }
        const auto named = [&](std::string_view picture) {
            for (const auto& [name, bytes] : files()) {
                if (name.starts_with(picture) && name.ends_with(".new"))
                    return name;
            }
            return std::string{};
        };
        if (each.last == "in place") {
            ASSERT_TRUE(
                renameFile(concat(folder_, "/", named("a-last.jpg.")), concat(folder_, "/a-last.jpg")));
        } else if (each.last.empty()) {
            ASSERT_TRUE(deleteFile(concat(folder_, "/", named("a-last.jpg."))));
        }
        settle({{"a", tagOf(stored)}});
        EXPECT_EQ(files(), each.settled);
    }
}

TEST_F(PictureSwaps, TheTagTellsRowsApart)
{
    EXPECT_EQ(tagOf(coming), tagOf(RowValues{coming}));
    for (const RowValues& other :
         {stored, RowValues{.id = 2, .description = "coming", .elements = "[{}]"},
          RowValues{.id = 1, .description = "coming", .elements = "[{}]", .rotate = 1},
          RowValues{.id = 1, .description = "comin", .elements = "g[{}]"}})
        EXPECT_NE(tagOf(other), tagOf(coming));
    EXPECT_THAT(tagOf(coming), testing::MatchesRegex("[0-9a-f]{32}"));
}

} // namespace
} // namespace tindrel
