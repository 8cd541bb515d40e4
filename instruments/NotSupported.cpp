#include "instruments/NotSupported.h"

#include "shell/Lang/Lang.h"
#include "shell/Main.h"
#include "shell/services/Analytics.h"

namespace tindrel {
namespace {

constexpr auto closingDelay = 500ms;

} // namespace

void sayNotSupported(std::string_view device)
{
    Main::alertt(getLang("HardwareNotSupported"));
    Analytics::setAction("notsupported", device);
}

void closeNotSupported(Scene& screen, std::string_view device)
{
    sayNotSupported(device);
    screen.after(closingDelay, [&screen] { screen.cancelit(); });
}

} // namespace tindrel
