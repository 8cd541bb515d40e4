// From the end of the splash to the home screen: init, MainGrant, START, fn_createHomeScene.

#include "dimensioning/storage/Projects.h"
#include "graphics/ImageAssets/ImageClass.h"
#include "runtime/devices/Devices.h"
#include "runtime/display/Stage.h"
#include "runtime/files/PictureFiles.h"
#include "runtime/input/Keyboard.h"
#include "shell/BuildSettings.h"
#include "shell/Lang/Lang.h"
#include "shell/Main.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/QV.h"
#include "shell/Utils/FileMan.h"
#include "shell/home/QVRotator.h"
#include "shell/home/homeScene.h"
#include "shell/services/Analytics.h"
#include "shell/services/Notificator.h"
#include "shell/services/Sharingz.h"
#include "shell/services/StartPermissions.h"
#include "shell/store/SQLClass.h"

namespace tindrel::Main {
namespace {

/// The back key asks the topmost thing that is open to close, and that one only.
void keysDown(const KeyEvent& key)
{
    if (key.keyCode != KeyEvent::backKey)
        return;
    // Listed from the highest level down, which decides who gets the key. If both
    // activeStageLevel3 and activeStage are set, only the first is cancelled; if all four are
    // empty, the key has no effect here.
    for (const auto& slot :
         {G::activeStageLevel5, G::activeStageLevel4, G::activeStageLevel3, G::activeStage}) {
        if (slot) {
            slot->cancelit();
            return;
        }
    }
}

void START()
{
    Notificator::startMe();
    Analytics::startMe(BuildSettings::analyticsId, 1);
    Sharingz::startMe();
    // A y of PROJH places it just below the app's own area, at the top of the band that
    // QV::addedToStage took off the height.
    QV::LevelKK->add<QVRotator>().setY(G::M.PROJH);
    G::stage->after(101ms, fn_createHomeScene);
}

/// Runs once the permissions have been answered, whichever way.
void MainGrant()
{
    G::M.VISIBLEH = G::M.PROJH - 100;
    // The order matters: the database is opened before the settings are read from it, and
    // RebuildIconCache needs both the file folders and the database.
    FileMan::FileManInit("KARVO");
    SQLClass::sqlinit();
    Projects::settleUnfinishedWrites();
    SQLClass::readSettingsPrivate();
    RebuildLanguageCache();
    RebuildIconCache();
    G::deriveThemeColors();

    devices().screenSaver->keepAwake();
    if (G::MobileOS != Measure::IPHONE)
        G::stage->listen(*G::stage, KeyEvent::KEY_DOWN, keysDown);
    G::stage->after(1s, START);
}

} // namespace

void init()
{
    activeBox.clear();
    if (G::MobileOS == Measure::IPHONE) {
        MainGrant();
        return;
    }
    // Listening starts before the request, so that an answer given while startMe is still running
    // is not lost.
    G::stage->listen(StartPermissions::dispecer(), AuthEvents::AUTH_GRANTED, MainGrant);
    StartPermissions::startMe();
}

void RebuildLanguageCache()
{
    readLanguage(0);
    G::tts = _homeScene::tileTable();
    G::computeLayoutSizes();
}

void RebuildIconCache()
{
    // Starting from an empty cache also drops the thumbnails of projects that are no longer in the
    // table.
    imageCache.clear();
    for (const SqlRow& project : SQLClass::getAllResults("select * from `ImageDimensions`")) {
        const std::string key = "dim_" + std::to_string(project.integer("id"));
        // The key is captured by copy, because the picture may arrive after this turn of the loop
        // has ended. A thumbnail that could not be decoded is replaced by the tool's own icon.
        const auto keep = [key](const Decoded& thumbnail) {
            imageCache[key] = thumbnail.picture ? thumbnail.picture : ImageClass::ImageDimTool();
        };
        // Project 7 has the key dim_7 and the file name dim_7_p. Without a file, the empty result
        // takes the same path to the replacement icon.
        if (const auto file = FileMan::dimImagePath(key + "_p"))
            loadPicture(*G::stage, *file, keep);
        else
            keep({});
    }
}

void fn_createHomeScene()
{
    QV::Level0->add<_homeScene>();
    if (!SQLClass::canSave())
        alertt(getLang("CannotSave"));
}

} // namespace tindrel::Main
