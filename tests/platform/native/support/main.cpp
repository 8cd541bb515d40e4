#include "platform/native/MediaBackend.h"
#include "runtime/files/Files.h"
#include "tests/platform/native/support/Desktop.h"

#include <QApplication>

/// Qt Multimedia never releases its questions to the sound server, nor the reader that it gives to FFmpeg.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:pa_xmalloc\nleak:libavutil.so";
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // The desktop comes first: Qt looks for its services only once.
    const tindrel::native::Desktop desktop;
    tindrel::native::chooseMediaBackend();
    const QApplication application(argc, argv);
    QApplication::setApplicationName("tindrel");
    tindrel::mountAppFiles();
    return RUN_ALL_TESTS();
}
