/*
 * Gives the screens their access to the settings in `G`, and saves the record after each change.
 */
#include "shell/Settings.h"

#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/Main.h"

namespace tindrel {

UnitSystem chosenUnitSystem()
{
    return G::getSettings("MetricSystem") == 0 ? UnitSystem::Metric : UnitSystem::Imperial;
}

void changeSetting(std::string_view name, double value)
{
    G::setSettings(name, value);
    if (!G::saveSettings())
        Main::Toasting(getLang("SettingNotSaved"));
}

void toggleSetting(std::string_view name)
{
    // Any value other than 0 turns into 0, so the new value is always 0 or 1.
    changeSetting(name, G::getSettings(name) == 0 ? 1 : 0);
}

} // namespace tindrel
