/*
 * Runs the app under the simulator, passing on the whole command line.
 */
#include "app/Launch.h"
#include "platform/simulated/CommandLine.h"

int main(int argc, char** argv)
{
    return tindrel::sim::runCommandLine({argv, argv + argc}, tindrel::launch);
}
