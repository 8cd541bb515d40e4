#pragma once

#include "dimensioning/elements/DimensionElement.h"
#include "runtime/display/Picture.h"

#include <optional>

namespace tindrel {

/// A row of the table `ImageDimensions`.
struct Project {
    /// 0 for a project that could not be read.
    int id = 0;
    std::string description;
    DimensionElements elements;
    /// False when the stored text of the elements is no JSON array, so that none of them could be read.
    /// Saving would put an empty array in the place of whatever that text still holds.
    bool elementsReadable = true;
    /// The quarter turns of the editor's view, 0 to 3. The stored pictures are never turned by it.
    int rotate = 0;
};

/// The stored projects. Each is a row and three pictures: the photo, which is written once; the annotated
/// picture, which is what gets shared; and a thumbnail of that. The pictures and the row change together:
/// whatever ends the app, the next start finds either all of them as they were or all of them new. A work
/// whose commit failed fails, unless the commit after it shows the disk to hold it; what either outcome
/// needs then stays, and the next start may find the work done.
namespace Projects {

/// "dim_7" for project 7: its key in `Main::imageCache`, and the name of its photo.
std::string keyOf(int id);

// Locators, which fail to load where the file is missing.
std::string photoOf(int id);
std::string annotatedPictureOf(int id);

[[nodiscard]] Project read(int id);

/// Makes a project of the photo and gives its id. One that fails leaves no row and no file.
[[nodiscard]] std::optional<int> create(const Picture& photo);

enum class SaveOutcome {
    Saved,
    Failed,
    /// More marks than the next read would take: the project is not saved.
    TooManyMarks,
};

/// A save that fails leaves the project as it was.
[[nodiscard]] SaveOutcome save(const Project& project, const Picture& annotated);

/// Deletes the row and the pictures together. One that fails leaves the project as it was.
[[nodiscard]] bool remove(int id);

/// Ends the imports and saves that the app was in the middle of when it last ended, each the way that its
/// row tells: for the start of the app, before anything reads the pictures.
void settleUnfinishedWrites();

/// Tells the user that one of these three has failed: with that phrase, unless the database is closed to
/// writing for this whole run, so that trying again would be no use.
void reportFailure(std::string_view phrase);

} // namespace Projects
} // namespace tindrel
