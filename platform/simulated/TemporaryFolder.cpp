#include "platform/simulated/TemporaryFolder.h"

#include <QDir>
#include <QTemporaryDir>

namespace tindrel::sim {

TemporaryFolder::TemporaryFolder()
    : folder_(std::make_unique<QTemporaryDir>(QDir::temp().filePath("tindrel-XXXXXX")))
{
    // With no path, the phone's files would land in the root of the file system.
    if (!folder_->isValid())
        qFatal("Cannot make a temporary folder: %s", qPrintable(folder_->errorString()));
}

TemporaryFolder::~TemporaryFolder() = default;

std::string TemporaryFolder::path() const
{
    return folder_->path().toStdString();
}

void TemporaryFolder::keep()
{
    folder_->setAutoRemove(false);
}

} // namespace tindrel::sim
