#include "dimensioning/storage/Projects.h"

#include "dimensioning/elements/ElementJson.h"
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

    [[nodiscard]] std::string locator() const { return FileMan::dimImagePath(name_).value_or(""); }
    [[nodiscard]] bool exists() const { return !locator().empty(); }
    [[nodiscard]] std::optional<Bytes> read() const { return readFile(locator()); }

    [[nodiscard]] bool write(const Bytes& jpeg) const
    {
        return FileMan::appStorageSaveFile(jpeg, name_ + ".jpg", FileMan::MainDimensionsFolderName);
    }

    /// Puts back what `read` gave.
    void restore(const std::optional<Bytes>& jpeg) const
    {
        if (!jpeg)
            remove();
        else if (!write(*jpeg))
            trace(concat("cannot restore ", name_));
    }

    void remove() const
    {
        if (!FileMan::appStorageFileDelete(name_ + ".jpg", FileMan::MainDimensionsFolderName))
            trace(concat("cannot delete ", name_));
    }

private:
    explicit PictureFile(std::string name) : name_(std::move(name)) {}

    std::string name_;
};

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

bool updateRow(const Project& project)
{
    return SQLClass::doUpdateStatement(
        {concat("update `ImageDimensions` set `description`=?,`elements`=?,rotate=",
                std::to_string(project.rotate), " where id=", std::to_string(project.id)),
         {project.description, elementsToJson(project.elements)}});
}

bool deleteRow(int id)
{
    return SQLClass::doUpdateStatement({"delete from `ImageDimensions` where id=" + std::to_string(id)});
}

/// A database that was emptied or put back from a backup gives ids a second time. The pictures of such an id
/// are all that is left of their project, so it is passed over.
std::optional<int> insertRow()
{
    while (true) {
        const auto id = SQLClass::doInsertStatement(
            {"insert into `ImageDimensions` (`description`,`elements`) values (?,?)", {"New project", "[]"}});
        if (!id || !PictureFile::photo(*id).exists())
            return id;
        if (!deleteRow(*id))
            return std::nullopt;
    }
}

void deletePictures(int id)
{
    for (const auto& file : {PictureFile::photo(id), PictureFile::annotated(id), PictureFile::thumbnail(id)})
        file.remove();
}

/// The two pictures of a project that a save replaces, as they were stored.
struct Replaced {
    std::optional<Bytes> annotated;
    std::optional<Bytes> thumbnail;
};

Replaced storedPictures(int id)
{
    return {PictureFile::annotated(id).read(), PictureFile::thumbnail(id).read()};
}

/// Writes both pictures and then the row; if a step fails, what was written is undone.
bool replace(const Project& project, const Encoded& encoded, const Replaced& old)
{
    const auto annotated = PictureFile::annotated(project.id);
    const auto thumbnail = PictureFile::thumbnail(project.id);
    // Each picture waits for the disk to hold it, and the two wait at once.
    bool annotatedWritten = false;
    bool thumbnailWritten = false;
    const bool ended = sideBySide({[&] { annotatedWritten = annotated.write(encoded.picture); },
                                   [&] { thumbnailWritten = thumbnail.write(encoded.thumbnail); }});
    if (ended && annotatedWritten && thumbnailWritten && updateRow(project))
        return true;
    if (thumbnailWritten)
        thumbnail.restore(old.thumbnail);
    if (annotatedWritten)
        annotated.restore(old.annotated);
    return false;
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
    // The slow part comes first, so that the row is without its photo for as short a time as can be.
    const auto encoded = encode(photo, photoQuality, photoThumbnailQuality);
    const auto id = encoded ? insertRow() : std::nullopt;
    if (!id)
        return std::nullopt;

    if (PictureFile::photo(*id).write(encoded->picture) &&
        PictureFile::annotated(*id).write(encoded->picture) &&
        PictureFile::thumbnail(*id).write(encoded->thumbnail)) {
        Main::imageCache[keyOf(*id)] = encoded->thumbnailPixels;
        return id;
    }

    // The pictures first: on a full disk the database needs their room.
    deletePictures(*id);
    if (!deleteRow(*id))
        trace("cannot take back the row of " + keyOf(*id));
    return std::nullopt;
}

bool save(const Project& project, const Picture& annotated)
{
    // An update of a row that is gone would succeed, and store nothing.
    if (SQLClass::getSingleDimension(project.id).empty())
        return false;

    // What a failure puts back is read meanwhile.
    std::optional<Encoded> encoded;
    Replaced old;
    const bool ended =
        sideBySide({[&] { encoded = encode(annotated, annotatedQuality, annotatedThumbnailQuality); },
                    [&] { old = storedPictures(project.id); }});
    if (!ended || !encoded || !replace(project, *encoded, old))
        return false;
    Main::imageCache[keyOf(project.id)] = encoded->thumbnailPixels;
    return true;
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
