#include "shell/G.h"

#include "runtime/Runtime.h"
#include "runtime/core/Arithmetic.h"
#include "shell/Utils/colorUtil.h"
#include "shell/store/SQLClass.h"

#include <algorithm>

namespace tindrel::G {

void init()
{
    M.init(host().info());
    MobileOS = M.OS;
    MaxView = M.PROJW - 1;
    activeDimensionImage = 0;
    LoadedImageO = 0;
    SettingsPrivate = {};
}

double SIZE(double designSize)
{
    return std::max(roundHalfUp(toInt(designSize) * M.FR), 1.0);
}

void computeLayoutSizes()
{
    formMargin = SIZE(10);
    header1Height = roundHalfUp(SIZE(60) * 0.8);
    header2Height = roundHalfUp(SIZE(60) * 0.7);
    header3Height = SIZE(60);
    headerTopHeight = header1Height + header2Height;
    headerTotalHeight = headerTopHeight + header3Height;
    headerFontSize = SIZE(26);
    RegularFontSize = SIZE(24);
    CDY = SIZE(5);
    ImgDimWSized = SIZE(ImgDimW);
    btstsize = {0, SIZE(36), SIZE(24), SIZE(20), SIZE(18), SIZE(16), SIZE(14)};
}

void deriveThemeColors()
{
    mainColor = realMainColor;
    mainColorDark = colorUtil::darkenColor(mainColor, 25);
    mainColorLight = colorUtil::brightenColor(mainColor, 80);
}

std::optional<double> getSettings(std::string_view param)
{
    return SettingsPrivate.get(param);
}

void setSettings(std::string_view param, double value)
{
    SettingsPrivate.set(param, value);
}

bool saveSettings()
{
    return SQLClass::saveSettingsPrivate();
}

} // namespace tindrel::G
