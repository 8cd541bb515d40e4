#include "instruments/NotSupported.h"

#include "runtime/Runtime.h"
#include "shell/Lang/Lang.h"
#include "shell/Main.h"

namespace tindrel {
namespace {

constexpr auto closingDelay = 500ms;

/// The screen that has said so, and is about to close.
struct Closing {
    Weak<Scene> screen;
};

} // namespace

void sayNotSupported()
{
    Main::alertt(getLang("HardwareNotSupported"));
}

void closeNotSupported(Scene& screen)
{
    // Picture align may lack both its camera and its motion sensor, and learns of each at its own time.
    Weak<Scene>& closing = resident<Closing>().screen;
    if (closing.get() == &screen)
        return;
    closing = &screen;
    sayNotSupported();
    screen.after(closingDelay, [&screen] { screen.cancelit(); });
}

} // namespace tindrel
