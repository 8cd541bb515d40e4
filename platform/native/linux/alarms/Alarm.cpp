/*
 * Packs an alarm into bytes and back, for the file that passes it between two programs.
 */
#include "platform/native/linux/alarms/Alarm.h"

#include <QDataStream>

namespace tindrel::native {

QByteArray Alarm::toBytes() const
{
    QByteArray bytes;
    QDataStream stream(&bytes, QDataStream::WriteOnly);
    // fromBytes() must read the same fields in the same order and types.
    stream << id << fireAt << appName << desktopEntry << title << body << mp3;
    return bytes;
}

std::optional<Alarm> Alarm::fromBytes(const QByteArray& bytes)
{
    Alarm alarm;
    QDataStream stream(bytes);
    stream >> alarm.id >> alarm.fireAt >> alarm.appName >> alarm.desktopEntry >> alarm.title >> alarm.body >>
        alarm.mp3;
    // Bytes that end too early spoil the stream's status and give no alarm.
    return stream.status() == QDataStream::Ok ? std::optional{alarm} : std::nullopt;
}

} // namespace tindrel::native
