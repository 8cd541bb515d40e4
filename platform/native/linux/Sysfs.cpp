/*
 * Lists the device folders below a sysfs folder and reads or writes their attributes as text, with
 * number() built upon text().
 */
#include "platform/native/linux/Sysfs.h"

#include <QDir>

namespace tindrel::native {

std::vector<SysfsDevice> SysfsDevice::allIn(const QString& folder)
{
    std::vector<SysfsDevice> devices;
    // A folder that does not exist gives an empty list.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        devices.push_back(SysfsDevice{entry.filePath()});
    return devices;
}

QString SysfsDevice::name() const
{
    return QFileInfo(path_).fileName();
}

bool SysfsDevice::has(const QString& attribute) const
{
    return QFile::exists(path_ + '/' + attribute);
}

std::optional<QString> SysfsDevice::text(const QStringList& attributes) const
{
    for (const QString& attribute : attributes) {
        // An unreadable attribute is skipped, but one that opens ends the search, even if it is
        // empty.
        if (QFile file(path_ + '/' + attribute); file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll()).trimmed();
    }
    return std::nullopt;
}

std::optional<double> SysfsDevice::number(const QStringList& attributes) const
{
    bool isNumber = false;
    // Text that is empty or no number gives no value, so that it cannot be taken for a real 0.
    const double value = text(attributes).value_or("").toDouble(&isNumber);
    return isNumber ? std::optional{value} : std::nullopt;
}

bool SysfsDevice::write(const QString& attribute, int value) const
{
    QFile file(path_ + '/' + attribute);
    // ExistingOnly keeps a missing attribute from being created as a file. The flush sends the
    // buffered number to the kernel, whose refusal would otherwise go unseen.
    return file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly) &&
           file.write(QByteArray::number(value)) > 0 && file.flush();
}

} // namespace tindrel::native
