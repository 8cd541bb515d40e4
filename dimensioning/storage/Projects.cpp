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

#include <charconv>
#include <cstring>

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

    static std::vector<std::string> fileNamesOf(int id)
    {
        return {photo(id).fileName(), annotated(id).fileName(), thumbnail(id).fileName()};
    }

    /// The project of a picture's file name; nothing for a name that is not one of those above.
    static std::optional<int> idOf(std::string_view fileName)
    {
        for (const auto& [before, after] :
             {std::pair{"dim_complete_", ".jpg"}, {"dim_", "_p.jpg"}, {"dim_", ".jpg"}}) {
            if (!fileName.starts_with(before) || !fileName.ends_with(after))
                continue;
            const std::string_view digits = fileName.substr(
                std::strlen(before), fileName.size() - std::strlen(before) - std::strlen(after));
            int id = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
            if (error == std::errc{} && end == digits.data() + digits.size() && !digits.empty() && id > 0)
                return id;
        }
        return std::nullopt;
    }

    [[nodiscard]] std::string fileName() const { return name_ + ".jpg"; }
    [[nodiscard]] std::string locator() const { return FileMan::dimImagePath(name_).value_or(""); }
    [[nodiscard]] bool exists() const { return !locator().empty(); }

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

RowValues valuesOf(const SqlRow& row)
{
    return {.id = row.integer("id"),
            .description = row.text("description"),
            .elements = row.text("elements"),
            .rotate = row.integer("rotate")};
}

/// Whether the row holds those values; nothing when it cannot be read.
std::optional<bool> rowHolds(const RowValues& values)
{
    const SqlRow row = SQLClass::getSingleDimension(values.id);
    if (SQLClass::lastReadFailed())
        return std::nullopt;
    return !row.empty() && valuesOf(row) == values;
}

std::optional<std::string> rowTagOf(std::string_view pictureName)
{
    const auto id = PictureFile::idOf(pictureName);
    if (!id)
        return std::nullopt;
    const SqlRow row = SQLClass::getSingleDimension(*id);
    if (SQLClass::lastReadFailed())
        return std::nullopt;
    return row.empty() ? "" : tagOf(valuesOf(row));
}

/// Ends the swap the way its row was written. A commit that failed may still have reached the disk, as when
/// only its last sync failed, and what the row reads then tells only once a later commit has succeeded; until
/// then both outcomes are kept, the old pictures in their places and the new ones under their own names,
/// for the start to settle. So is everything where the row cannot be read.
bool ended(PictureSwap& swap, bool committed)
{
    const auto holds = committed                     ? std::optional{true}
                       : SQLClass::readsAreDurable() ? rowHolds(swap.row())
                                                     : std::nullopt;
    if (holds == true)
        swap.finish();
    else if (holds == false)
        swap.discard();
    return holds == true;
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

    // The folder is made again where the start could not make it.
    if (!makeFolder(picturesFolder()))
        return std::nullopt;
    // The pictures reach the disk inside the row's transaction, which gives the id that names them.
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
        return swap->write();
    });
    if (!swap || !ended(*swap, committed))
        return std::nullopt;
    const int id = swap->row().id;
    Main::imageCache[keyOf(id)] = encoded->thumbnailPixels;
    return id;
}

SaveOutcome save(const Project& project, const Picture& annotated)
{
    // An update of a row that is gone would succeed, and store nothing.
    const SqlRow stored = SQLClass::getSingleDimension(project.id);
    if (stored.empty())
        return SaveOutcome::Failed;

    const RowValues row{.id = project.id,
                        .description = project.description,
                        .elements = elementsToJson(project.elements),
                        .rotate = project.rotate};
    // Marks that the next read would take for damage are not stored in the place of readable ones.
    if (project.elements.size() > mostElements || row.elements.size() > mostElementBytes)
        return SaveOutcome::TooManyMarks;
    const auto encoded = encode(annotated, annotatedQuality, annotatedThumbnailQuality);
    if (!encoded)
        return SaveOutcome::Failed;
    PictureSwap swap(picturesFolder(), row,
                     {{PictureFile::annotated(project.id).fileName(), &encoded->picture},
                      {PictureFile::thumbnail(project.id).fileName(), &encoded->thumbnail}});
    if (!swap.write(valuesOf(stored) == row)) {
        // What it named may be what a commit that failed before needs, until a later one has told.
        if (SQLClass::readsAreDurable())
            swap.discard();
        return SaveOutcome::Failed;
    }
    if (!ended(swap, updateRow(row)))
        return SaveOutcome::Failed;
    Main::imageCache[keyOf(project.id)] = encoded->thumbnailPixels;
    return SaveOutcome::Saved;
}

void settleUnfinishedWrites()
{
    // The thumbnail is the last picture of each swap.
    PictureSwap::settleUnfinished(picturesFolder(), rowTagOf, [](std::string_view pictureName) {
        const auto id = PictureFile::idOf(pictureName);
        return id ? PictureFile::thumbnail(*id).fileName() : std::string{};
    });
}

bool remove(int id)
{
    const auto rowIsThere = [&]() -> std::optional<bool> {
        const bool there = !SQLClass::getSingleDimension(id).empty();
        return SQLClass::lastReadFailed() ? std::nullopt : std::optional{there};
    };
    if (!SQLClass::canSave() || !rowIsThere())
        return false;
    // The pictures leave their places first, so that a delete that does not reach the disk can bring them
    // back, and one that does cannot leave them without their row.
    const std::vector<std::string> pictures = PictureFile::fileNamesOf(id);
    if (!PictureSwap::setAside(picturesFolder(), pictures))
        return false;
    // As with a save, a delete whose commit failed may still have reached the disk, and until a later commit
    // tells, the pictures stay set aside for the start to settle.
    const bool deleted = deleteRow(id) || (SQLClass::readsAreDurable() && rowIsThere() == false);
    if (deleted)
        PictureSwap::deleteSetAside(picturesFolder(), pictures);
    else if (SQLClass::readsAreDurable() && rowIsThere() == true)
        PictureSwap::bringBack(picturesFolder(), pictures);
    return deleted;
}

void reportFailure(std::string_view phrase)
{
    Main::alertt(getLang(SQLClass::canSave() ? phrase : "CannotSave"));
}

} // namespace tindrel::Projects
