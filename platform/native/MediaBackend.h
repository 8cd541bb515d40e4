#pragma once

#include <QByteArray>

namespace tindrel::native {

/// Has Qt Multimedia use FFmpeg, here and in the alarm helper, unless the user has chosen otherwise. The
/// GStreamer backend of Qt 6.4 crashes where a plug-in is missing, and uses freed memory whenever a headset
/// is unplugged. To be called before any thread starts.
inline void chooseMediaBackend()
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

} // namespace tindrel::native
