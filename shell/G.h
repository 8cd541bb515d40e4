#pragma once

#include "runtime/display/Paint.h"
#include "shell/Objects/zSettingsPrivate.h"
#include "shell/Scene.h"
#include "shell/Utils/Measure.h"
#include "shell/sharedG.h"

#include <map>

namespace tindrel {
class addInputNative;
class Stage;
} // namespace tindrel

/// The app's global state. All of it is set anew by each start-up.
namespace tindrel::G {

/// Measures the screen, and forgets what an earlier run in this process has left.
void init();

// The screen.

inline Measure M;
inline Stage* stage = nullptr;
inline std::string_view MobileOS;
/// The width of widgets and texts that are given none.
inline double MaxView = 0;

/// A size on the 480 x 854 design screen, in whole pixels of the real one; at least 1.
double SIZE(double designSize);

// Layout sizes.

void computeLayoutSizes();

inline double formMargin = 0;
inline double header1Height = 0;     ///< the header's top band
inline double header2Height = 0;     ///< its title band
inline double header3Height = 0;     ///< its bottom bar, and the banner
inline double headerTopHeight = 0;   ///< the first two
inline double headerTotalHeight = 0; ///< all three
inline double headerFontSize = 0;
inline double RegularFontSize = 0;
inline double CDY = 0;          ///< how far a caption stands below the top of the box beside it
inline double ImgDimWSized = 0; ///< a thumbnail in the project list

using sharedG::EMPTY;
using sharedG::ImgDimH;
using sharedG::ImgDimW;
inline constexpr std::string_view ImageExt = "jpg";

// Theme colours.

void deriveThemeColors();

inline constexpr Color realMainColor = 0x0C5FBB;
inline Color mainColor = realMainColor;
inline Color mainColorDark = 0;
inline Color mainColorLight = 0;
inline constexpr Color rcGrayBackground = 0xE0E0E0;
inline constexpr Color rcOutcome = 0xEE1C24;  ///< red
inline constexpr Color rcIncome = 0x009900;   ///< green
inline constexpr Color rcEarnings = 0x0085D1; ///< blue
inline constexpr Color rcTitles = 0xFF7F11;   ///< orange
inline constexpr Color rcWH = 0x6F361C;       ///< brown
inline constexpr Color rcNotWork = 0x922686;  ///< violet

// The home screen's tiles.

struct Tile {
    std::string txt;      ///< the caption
    std::string_view icn; ///< the picture's name
};

/// Under "b" and the section's number.
inline std::map<std::string, Tile, std::less<>> tts;
using sharedG::btsorder;
/// The size of the captions, by the grid's number of rows.
inline std::array<double, 7> btstsize{};

// What is open. The back key closes the highest of these.

inline Weak<Scene> activeStage; ///< the home screen
inline Weak<Scene> activeStageLevel3;
inline Weak<Scene> activeStageLevel4;
inline Weak<Scene> activeStageLevel5;

// Handed from one screen to another.

/// The id of the project that the dimension editor is to open.
inline int activeDimensionImage = 0;
/// The input field that took the focus last.
inline Weak<addInputNative> lastInputNative;
/// The EXIF orientation of the photo that was read last; 0 for none.
inline int LoadedImageO = 0;

// Settings.

inline zSettingsPrivate SettingsPrivate;

/// Nothing for a name that is no field of the record.
std::optional<double> getSettings(std::string_view param);
/// Changes the record only; an unknown name is ignored.
void setSettings(std::string_view param, double value);
/// Writes the whole record in one transaction.
[[nodiscard]] bool saveSettings();

} // namespace tindrel::G
