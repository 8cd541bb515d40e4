/*
 * Builds the screen that lists the stored projects and offers two ways to a new one. The
 * constructor fills a scroller with a row for each database record, then adds the panel with the
 * photo sources. Rows answer with events that carry a project id, and editing, sharing and
 * deleting each put that id in `G::activeDimensionImage` first. A source tile hands its reader to
 * the resident `PhotoImport`, which carries the import on from there.
 */
#include "dimensioning/list/ImageDimensionsSimpleToolbox.h"

#include "dimensioning/import/PhotoImport.h"
#include "dimensioning/list/listItemSelectImageDimensions.h"
#include "dimensioning/storage/Projects.h"
#include "graphics/ImageAssets/ImagezNew.h"
#include "graphics/SimpleGraphics.h"
#include "runtime/Runtime.h"
#include "runtime/animation/Tween.h"
#include "shell/Main.h"
#include "shell/Utils/Utilities.h"
#include "shell/popups/Dialogs.h"
#include "shell/services/Sharingz.h"
#include "shell/store/SQLClass.h"
#include "widgets/scrolling/VScroller.h"

namespace tindrel {
namespace {

// Design sizes.
constexpr double addPanelHeight = 148;
constexpr double tileSide = 128;

// Where the closed panel rests. `fn_event_add` compares the panel's position with this value
// exactly, so whatever places or closes the panel must take it from here.
double closedPanelY()
{
    return G::M.PROJH - G::header3Height;
}

void edit(int id)
{
    G::activeDimensionImage = id;
    Main::openImageDimensionsEdit();
}

} // namespace

ImageDimensionsSimpleToolbox::ImageDimensionsSimpleToolbox()
    : ToolScreen({.title = getLang("Dimensioning"),
                  .dotmenu = {helpEntry()},
                  .haveAddNew = true,
                  .addNewText = getLang("AddNewDimensioningProject")},
                 "karvo_dimensioning")
{
    auto& list = CONTENTS.add<VScroller>(G::M.PROJW, G::M.PROJH - G::headerTotalHeight);
    list.setY(G::headerTopHeight);
    addRows(list);
    list.doScroll();
    buildAddPanel();
    listen(header, HeaderMenuEvents::ICON_PRESSED, [this] { fn_event_add(); });
}

void ImageDimensionsSimpleToolbox::addRows(VScroller& list)
{
    const SqlRows projects = SQLClass::getDimensions();
    // Asked straight after the read, since it tells of the last one. Without the alert, a failed
    // read could pass for an empty list.
    if (SQLClass::lastReadFailed())
        Main::alertt(getLang("ErrorReadingProjects"));

    // Rows differ in height with their titles, so each starts where the one before it ends.
    for (double y = 0; const SqlRow& project : projects) {
        const std::string title = project.text("description");
        auto& row = list.CONTENTS.add<listItemSelectImageDimensions>(project.integer("id"), title);
        row.setY(y);
        y += row.getHeight();
        listen(row, ListingsEvents::EDIT_PRESSED, [](const ListingsEvents& event) { edit(event.ID); });
        listen(row, ListingsEvents::SHARE_PRESSED,
               [this, title](const ListingsEvents& event) { share(event.ID, title); });
        listen(row, ListingsEvents::DELETE_PRESSED,
               [this](const ListingsEvents& event) { askToDelete(event.ID); });
    }
}

void ImageDimensionsSimpleToolbox::buildAddPanel()
{
    addPanel_ = &makePosition(CONTENTS.add<Container>(), 0, closedPanelY());
    addPanel_->setVisible(false);
    addPanel_->add(drawRectangle(0, 0, G::M.PROJW, G::SIZE(addPanelHeight), 0x009900, 0.5));

    // Leaves equal gaps beside and between the two tiles: with a width of 640 and tiles of 128,
    // the gap is 128 and the tiles stand at 128 and 384.
    const double gap = (G::M.PROJW - 2 * G::SIZE(tileSide)) / 3;
    addSourceTile("camera", gap, resident<readFromCameraNew>());
    addSourceTile("library", 2 * gap + G::SIZE(tileSide), resident<readFromGalleryNew>());
}

void ImageDimensionsSimpleToolbox::addSourceTile(std::string_view picture, double x, PhotoReader& reader)
{
    auto& tile = addPanel_->add<ImagezNew>(pictureObject{.item = picture, .size = G::SIZE(tileSide)});
    tile.setName(std::string{picture});
    makePosition(tile, x, G::SIZE(10));
    // The reader is held by reference and must outlive the tile, which is why `buildAddPanel`
    // passes residents.
    onTap(tile, [&reader] { resident<PhotoImport>().start(reader); });
}

void ImageDimensionsSimpleToolbox::fn_event_add()
{
    const bool opens = addPanel_->y() == closedPanelY();
    addPanel_->setVisible(true);
    // With a closed place of 900 and a panel 148 high, opening slides to 752 and closing back to
    // 900. Hiding waits for the end of the slide, so that a closing panel is seen going down.
    tween(*this, *addPanel_, Property::Y, closedPanelY() - (opens ? G::SIZE(addPanelHeight) : 0),
          {.duration = 500ms, .then = [this, opens] { addPanel_->setVisible(opens); }});
}

void ImageDimensionsSimpleToolbox::share(int id, const std::string& title)
{
    G::activeDimensionImage = id;
    // The callback keeps its own copy of the title, as decoding may end after the caller's string
    // has gone.
    loadPicture(*this, Projects::annotatedPictureOf(id), [title](const Decoded& annotated) {
        if (annotated.picture)
            Sharingz::shareImage(annotated.picture, title);
        else
            Main::Toasting(getLang("ErrorSharingProject"));
    });
}

void ImageDimensionsSimpleToolbox::askToDelete(int id)
{
    G::activeDimensionImage = id;
    // The id is captured, so the answer applies to the project that was asked about, even if
    // `G::activeDimensionImage` has changed by then. No row is taken out here; success goes
    // through `openImageDimensions` instead.
    askYesNo(*this, getLang("del32"), Projects::keyOf(id), [id](const std::string&) {
        if (Projects::remove(id))
            Main::openImageDimensions();
        else
            Projects::reportFailure("ErrorDeletingProject");
    });
}

} // namespace tindrel
