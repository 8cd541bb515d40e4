#include "bench/Bench.h"

#include "shell/Lang/Lang.h"
#include "shell/Utils/Texts.h"

#include <QtGlobal>
#include <sqlite3.h>

#include <array>

namespace tindrel::bench {
namespace {

/// A project's marks as they are stored, and what they are.
struct Marks {
    std::string_view what;
    std::string stored;
};

/// So many callouts of so long a text that they fill the 4 MB of a project, as the app writes them, or come
/// near: 2000 of them, the most that a project holds, fill it with texts of 1750 bytes. Each box
/// is 600 by 400 pixels of the photo, and its text of the size that the editor gives a new one on it; a
/// space follows every seventh letter, or none does.
Marks callouts(std::string_view what, int count, std::size_t bytes, bool spaces)
{
    std::string text;
    while (text.size() < bytes)
        text += spaces && text.size() % 8 == 7 ? ' ' : 'x';
    std::string stored = "[";
    for (int i = 0; i < count; ++i) {
        const int x = 100 + i % 20 * 180;
        const int y = 100 + i / 20 * 140;
        stored += concat(R"({"tip":"text","x1":)", std::to_string(x), R"(,"y1":)", std::to_string(y),
                         R"(,"x2":)", std::to_string(x + 600), R"(,"y2":)", std::to_string(y + 400),
                         R"(,"textSize":150,"textDesc":")", text, R"("},)");
    }
    stored.back() = ']';
    return {what, stored};
}

void storeMarks(const App& app, const std::string& marks)
{
    sqlite3* database = nullptr;
    sqlite3_stmt* update = nullptr;
    const std::string path = app.dataFolder() + "/storage/plorvextoolbox.db";
    if (sqlite3_open(path.c_str(), &database) != SQLITE_OK ||
        sqlite3_prepare_v2(database, "update ImageDimensions set elements=?", -1, &update, nullptr) !=
            SQLITE_OK ||
        sqlite3_bind_text(update, 1, marks.data(), static_cast<int>(marks.size()), SQLITE_STATIC) !=
            SQLITE_OK ||
        sqlite3_step(update) != SQLITE_DONE)
        qFatal("The marks could not be stored: %s", sqlite3_errmsg(database));
    sqlite3_finalize(update);
    sqlite3_close(database);
}

bool shows(App& app, std::string_view phrase)
{
    return sim::topmost(app.phone().look().texts, getLang(phrase)).has_value();
}

/// The milliseconds from the tap that opens a project of the photo with these marks to the editor with all
/// of them on the screen, and from the tap that saves it to the project list.
double openAndSave(const std::string& marks)
{
    App app;
    app.openLibrary();
    app.pickPhoto();
    app.phone().back();
    app.wait(700ms);
    storeMarks(app, marks);

    const double opening = millisecondsOf([&] {
        app.tap("pen");
        app.wait(700ms);
    });
    if (shows(app, "ErrorReadingElements"))
        qFatal("The marks were taken for damaged");
    const double saving = millisecondsOf([&] {
        app.tap("checkTool");
        app.wait(1000ms);
    });
    app.boxOf("pen"); // back on the list, saved
    return opening + saving;
}

} // namespace

void measureLargestProject()
{
    const std::array shapes{
        callouts("2000 texts without spaces", 2000, 1'750, false),
        callouts("2000 texts with spaces", 2000, 1'750, true),
        callouts("400 texts without spaces", 400, 10'000, false),
        callouts("400 texts with spaces", 400, 10'000, true),
        callouts("one text", 1, 4'000'000, false),
    };
    const Marks* slowest = shapes.data();
    double longest = 0;
    for (const Marks& marks : shapes) {
        if (const double time = openAndSave(marks.stored); time > longest) {
            longest = time;
            slowest = &marks;
        }
    }
    const std::string oneCallout = callouts("", 1, 10, false).stored;
    // The floor takes some 75 ms, so that 130 times it is within the 10 s that the work may take.
    report(std::string{"opening and saving the largest project ("}.append(slowest->what).append(")"),
           inTurns([&] { return openAndSave(oneCallout); }, [&] { return openAndSave(slowest->stored); }),
           130);
}

} // namespace tindrel::bench
