/*
 * Hands a picture to the device's share service and keeps the hourglass up until the answer
 * arrives. startMe stores whether the service is there, and shareImage returns at once while that
 * flag is false.
 */
#include "shell/services/Sharingz.h"

#include "runtime/devices/Devices.h"
#include "runtime/text/Markup.h"
#include "shell/Main.h"

namespace tindrel::Sharingz {
namespace {

struct Sharing : Owner {
    bool canUse = false;
};

void finish(const ShareAnswer& answer)
{
    Main::showHourGlass(false);
    // The error is escaped so that a "<" in it stays text.
    if (answer.outcome == ShareAnswer::Outcome::Failed)
        Main::alertt("Sharing failed : " + escapeHtml(answer.error));
}

} // namespace

void startMe()
{
    resident<Sharing>().canUse = devices().share->available();
}

void shareImage(const Picture& picture, std::string_view comment)
{
    auto& sharing = resident<Sharing>();
    if (!sharing.canUse)
        return;
    Main::showHourGlass();
    devices().share->share(comment, picture, {sharing, finish});
}

} // namespace tindrel::Sharingz
