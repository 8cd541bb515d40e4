#include "dimensioning/storage/Projects.h"

#include "dimensioning/elements/ElementJson.h"
#include "dimensioning/storage/PictureSwap.h"
#include "dimensioning/storage/Thumbnail.h"
#include "runtime/core/SideBySide.h"
#include "runtime/core/Trace.h"
#include "runtime/files/Files.h"
#include "shell/Lang/Lang.h"
#include "shell/Main.h"
#include "shell/Utils/FileMan.h"
#include "shell/Utils/Texts.h"
#include "shell/services/BitmapEncoder.h"
#include "shell/store/SQLClass.h"
#include "shell/store/SqlConnection.h"

namespace tindrel::Projects {
namespace {

constexpr double photoQuality = 0.9;
constexpr double photoThumbnailQuality = 0.5;
constexpr double annotatedQuality = 0.8;
constexpr double annotatedThumbnailQuality = 0.7;

/// One of a project's JPEG files.
class PictureFile {
public:
    static PictureFile photo(int id) { return PictureFile{keyOf(id)}; }
    static PictureFile annotated(int id) { return PictureFile{"dim_complete_" + std::to_string(id)}; }
    static PictureFile thumbnail(int id) { return PictureFile{keyOf(id) + "_p"}; }

    [[nodiscard]] std::string fileName() const { return name_ + ".jpg"; }
    [[nodiscard]] std::string locator() const { return FileMan::dimImagePath(name_).value_or(""); }
    [[nodiscard]] bool exists() const { return !locator().empty(); }

    void remove() const
    {
        if (!FileMan::appStorageFileDelete(fileName(), FileMan::MainDimensionsFolderName))
            trace(concat("cannot delete ", name_));
    }

private:
    explicit PictureFile(std::string name) : name_(std::move(name)) {}

    std::string name_;
};

std::string picturesFolder()
{
    return FileMan::appStoragePath(FileMan::MainDimensionsFolderName);
}

/// A picture and its thumbnail, ready to be written.
struct Encoded {
    Bytes picture;
    Bytes thumbnail;
    Picture thumbnailPixels;
};

std::optional<Encoded> encode(const Picture& picture, double quality, double thumbnailQuality)
{
    // The thumbnail is made and encoded while the picture is encoded, which takes longest.
    BitmapEncoder::Encoding whole;
    BitmapEncoder::Encoding small;
    Picture thumbnail;
    const bool ended = sideBySide({[&] { whole = BitmapEncoder::encodeAnywhere(picture, quality); },
                                   [&] {
                                       thumbnail = thumbnailOf(picture);
                                       // One that could not be made would be stored as a white square.
                                       if (thumbnail)
                                           small = BitmapEncoder::encodeAnywhere(thumbnail, thumbnailQuality);
                                   }});
    if (!ended)
        return std::nullopt;
    Encoded encoded{BitmapEncoder::settle(std::move(whole)).value_or(""),
                    BitmapEncoder::settle(std::move(small)).value_or(""), thumbnail};
    if (encoded.picture.empty() || encoded.thumbnail.empty())
        return std::nullopt;
    return encoded;
}

RowValues newRow(int id)
{
    return {.id = id, .description = "New project", .elements = "[]"};
}

std::optional<bool> rowHolds(const RowValues& values)
{
    const SqlRow row = SQLClass::getSingleDimension(values.id);
    if (SQLClass::lastReadFailed())
        return std::nullopt;
    return !row.empty() && row.text("description") == values.description &&
           row.text("elements") == values.elements && row.integer("rotate") == values.rotate;
}

bool updateRow(const RowValues& row)
{
    return SQLClass::doUpdateStatement(
        {concat("update `ImageDimensions` set `description`=?,`elements`=?,rotate=",
                std::to_string(row.rotate), " where id=", std::to_string(row.id)),
         {row.description, row.elements}});
}

bool deleteRow(int id)
{
    return SQLClass::doUpdateStatement({"delete from `ImageDimensions` where id=" + std::to_string(id)});
}

/// Inserts the row of a new project, in the writer's transaction. A database that was emptied or put back
/// from a backup gives ids a second time. The pictures of such an id are all that is left of their project,
/// so it is passed over.
std::optional<int> insertRow(SqlConnection& writer)
{
    const RowValues values = newRow(0);
    while (true) {
        const auto inserted =
            writer.run({"insert into `ImageDimensions` (`description`,`elements`) values (?,?)",
                        {values.description, values.elements}})
                ? writer.run({"SELECT last_insert_rowid() as ID"})
                : std::nullopt;
        if (!inserted || inserted->empty())
            return std::nullopt;
        const int id = inserted->front().integer("ID");
        if (!PictureFile::photo(id).exists())
            return id;
        if (!writer.run({"delete from `ImageDimensions` where id=" + std::to_string(id)}))
            return std::nullopt;
    }
}

void deletePictures(int id)
{
    for (const auto& file : {PictureFile::photo(id), PictureFile::annotated(id), PictureFile::thumbnail(id)})
        file.remove();
}

} // namespace

std::string keyOf(int id)
{
    return "dim_" + std::to_string(id);
}

std::string photoOf(int id)
{
    return PictureFile::photo(id).locator();
}

std::string annotatedPictureOf(int id)
{
    return PictureFile::annotated(id).locator();
}

Project read(int id)
{
    const SqlRow row = SQLClass::getSingleDimension(id);
    const auto elements = elementsFromJson(row.text("elements"));
    return {.id = row.integer("id"),
            .description = row.text("description"),
            .elements = elements.value_or(DimensionElements{}),
            .elementsReadable = elements.has_value(),
            .rotate = (row.integer("rotate") % 4 + 4) % 4};
}

std::optional<int> create(const Picture& photo)
{
    // The slow part comes first, so that the database is held for as short a time as can be.
    const auto encoded = encode(photo, photoQuality, photoThumbnailQuality);
    if (!encoded)
        return std::nullopt;

    // The pictures are put in place inside the row's transaction, which its id names.
    std::optional<PictureSwap> swap;
    const bool committed = SQLClass::doTransaction([&](SqlConnection& writer) {
        const auto id = insertRow(writer);
        if (!id)
            return false;
        swap.emplace(picturesFolder(), newRow(*id),
                     std::vector<PictureSwap::NewPicture>{
                         {PictureFile::photo(*id).fileName(), &encoded->picture},
                         {PictureFile::annotated(*id).fileName(), &encoded->picture},
                         {PictureFile::thumbnail(*id).fileName(), &encoded->thumbnail}});
        return swap->put();
    });
    if (!committed) {
        if (swap)
            std::ignore = swap->undo();
        return std::nullopt;
    }
    std::ignore = swap->finish();
    const int id = swap->row().id;
    Main::imageCache[keyOf(id)] = encoded->thumbnailPixels;
    return id;
}

bool save(const Project& project, const Picture& annotated)
{
    // An update of a row that is gone would succeed, and store nothing.
    if (SQLClass::getSingleDimension(project.id).empty())
        return false;

    const RowValues row{.id = project.id,
                        .description = project.description,
                        .elements = elementsToJson(project.elements),
                        .rotate = project.rotate};
    // Marks that the next read would take for damage are not stored in the place of readable ones.
    if (project.elements.size() > mostElements || row.elements.size() > mostElementBytes)
        return false;
    const auto encoded = encode(annotated, annotatedQuality, annotatedThumbnailQuality);
    if (!encoded)
        return false;
    PictureSwap swap(picturesFolder(), row,
                     {{PictureFile::annotated(project.id).fileName(), &encoded->picture},
                      {PictureFile::thumbnail(project.id).fileName(), &encoded->thumbnail}});
    if (!swap.put() || !updateRow(row)) {
        std::ignore = swap.undo();
        return false;
    }
    std::ignore = swap.finish();
    Main::imageCache[keyOf(project.id)] = encoded->thumbnailPixels;
    return true;
}

void settleUnfinishedWrites()
{
    PictureSwap::settleUnfinished(picturesFolder(), rowHolds);
}

bool remove(int id)
{
    if (!deleteRow(id))
        return false;
    deletePictures(id);
    return true;
}

void reportFailure(std::string_view phrase)
{
    Main::alertt(getLang(SQLClass::canSave() ? phrase : "CannotSave"));
}

} // namespace tindrel::Projects
