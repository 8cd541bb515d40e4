#include "instruments/NotSupported.h"

#include "shell/Lang/Lang.h"
#include "shell/Main.h"

namespace tindrel {
namespace {

constexpr auto closingDelay = 500ms;

} // namespace

void sayNotSupported()
{
    Main::alertt(getLang("HardwareNotSupported"));
}

void closeNotSupported(Scene& screen)
{
    sayNotSupported();
    screen.after(closingDelay, [&screen] { screen.cancelit(); });
}

} // namespace tindrel
