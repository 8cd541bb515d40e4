#pragma once

#include "shell/Main.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/QV.h"

namespace tindrel {

/// Puts a page or a full-screen list over the tool screen, until it answers BACK_PRESSED. The page itself
/// owns that listener, so it can still be closed when its opener has gone.
template <typename Page, typename... Arguments>
Page& openPage(Arguments&&... arguments)
{
    auto& page = QV::Level4->add<Page>(std::forward<Arguments>(arguments)...);
    page.listen(page, HeaderMenuEvents::BACK_PRESSED, [] { Main::cleanUp(QV::Level4); });
    return page;
}

} // namespace tindrel
