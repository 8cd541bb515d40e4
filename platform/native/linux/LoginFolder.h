#pragma once

#include <QCoreApplication>
#include <QStandardPaths>

namespace tindrel::native {

/// For files that must outlive the app, though not the user's login. It need not exist yet.
inline QString loginFolder(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + '/' +
           QCoreApplication::applicationName() + '/' + name;
}

} // namespace tindrel::native
