/*
 * Builds the home grid from one constant table that ties a tile's key, phrase and picture to the
 * function a tap runs. `tileTable` turns it into the captions and pictures of `G::tts`, and the
 * constructor looks them up there by the same keys. `G::tts` therefore has to be filled before the
 * scene is built.
 */
#include "shell/home/homeScene.h"

#include "runtime/Runtime.h"
#include "shell/Main.h"
#include "shell/Utils/Utilities.h"
#include "shell/services/Analytics.h"
#include "widgets/GraphicElements/Backgrounds.h"
#include "widgets/GraphicElements/HeaderNewFullWidth.h"
#include "widgets/GraphicElements/Tiles.h"

namespace tindrel {
namespace {

struct Tool {
    /// The key in `G::tts`, and the tile's name.
    const char* section;
    // A key for `getLang`, looked up when `tileTable` runs, so a caption keeps the language of
    // that moment.
    std::string_view phrase;
    std::string_view picture;
    // A plain function pointer. Openers that are wrapped in a lambda must capture nothing, or they
    // would not convert to it.
    void (*open)();
};

/// In the order of the grid.
constexpr std::array<Tool, 13> tools{{
    {"b1", "Calculator", "calculator", [] { Main::openCalcSimple(); }},
    {"b11", "Dimensioning", "imagedimensionicon", Main::openImageDimensions},
    {"b3", "Measure", "metaricon", Main::openShubler},
    {"b2", "Leveler", "libelaicon", Main::openLeveler},
    {"b5", "PlumbBob", "visakicon", Main::openPlumbline},
    {"b6", "Compass", "compassicon", Main::openCompass},
    {"b4", "Stopwatch", "stopwatchicon", Main::openStopwatch},
    {"b10", "Timer", "timericon", Main::openTimer},
    {"b8", "Torch", "flashlighticon", Main::openTorch},
    {"b7", "PictureAlign", "picturealignicon", Main::openPictureAlign},
    {"b9", "Magnifier", "zoomimage", Main::openMagnifier},
    {"b14", "UnitConverter", "uniticon", [] { Main::openUnits(); }},
    {"b15", "Geometry", "geometryicon", [] { Main::openGeometry(); }},
}};

} // namespace

_homeScene::_homeScene()
{
    G::activeStage = this;
    G::MaxView = G::M.PROJW;
    auto& contents = add<ContentsWithBackground>();
    add<HeaderNewFullWidth>(headerObject{.title = "Tindrel", .backStyle = BackStyle::quit});

    // The layout is chosen by the number of tools, so a tool added to the table needs a fitting
    // entry in `btsorder`.
    const auto [rows, columns, lastRowShift] = G::btsorder[tools.size()];
    const double top = G::headerTopHeight + G::SIZE(10);
    // The rows share the height under the header less `SIZE(20)`, and `top` uses `SIZE(10)` of
    // that above the first row.
    const Point cell{G::M.PROJW / columns, (G::M.PROJH - G::headerTopHeight - G::SIZE(20)) / rows};
    // The smallest of three limits wins: 70 percent of the cell's height, which leaves room for
    // the caption, the cell's width, and a fixed largest size.
    const double pictureSize = std::min({roundHalfUp(0.7 * cell.y), cell.x, 2 * G::SIZE(128)});
    const double captionSize = G::btstsize.at(static_cast<std::size_t>(rows));

    for (int index = 0; const Tool& tool : tools) {
        const int row = index / columns;
        // `index` counts along the rows: with 3 columns, index 7 falls in row 2, column 1. The
        // shift is in columns, may be a fraction, and applies to the last row alone. `row` is
        // worked out first, because this line advances `index`.
        const double column = index++ % columns + (row == rows - 1 ? lastRowShift : 0);
        const auto& [caption, picture] = G::tts.at(tool.section);
        auto& tile = contents.add<HomeButton>(caption, picture, cell.x, cell.y, pictureSize, captionSize);
        tile.setName(tool.section);
        onTap(makePosition(tile, column * cell.x, top + row * cell.y), tool.open);
    }
    Analytics::pageOpen("karvo");
}

void _homeScene::cancelit()
{
    host().quit();
}

decltype(G::tts) _homeScene::tileTable()
{
    // Starts from an empty table, so calling this again after a change of language gives a
    // complete new set.
    decltype(G::tts) table;
    for (const Tool& tool : tools)
        table[tool.section] = {getLang(tool.phrase), tool.picture};
    return table;
}

} // namespace tindrel
