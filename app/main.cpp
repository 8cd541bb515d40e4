/*
 * Runs the app on the native platform and returns its exit code.
 */
#include "app/Launch.h"
#include "platform/native/NativeApp.h"

int main()
{
    return tindrel::native::run("Tindrel", tindrel::launch);
}
