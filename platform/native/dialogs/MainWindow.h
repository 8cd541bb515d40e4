#pragma once

#include <QGuiApplication>
#include <QWindow>

namespace tindrel::native {

/// The app's window, over which a dialog belongs; null while there is none.
inline QWindow* mainWindow()
{
    for (QWindow* const window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->type() == Qt::Window)
            return window;
    }
    return nullptr;
}

} // namespace tindrel::native
