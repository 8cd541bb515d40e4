/*
 * Starts the app on the simulated phone, finds its controls by the phrases they show, and looks
 * into its database through a separate connection.
 */
#include "tests/support/AppTest.h"

#include "app/Launch.h"
#include "shell/Lang/Lang.h"

#include <sqlite3.h>

namespace tindrel {
namespace {

int addRow(void* rows, int count, char** values, char** /*names*/)
{
    std::string& row = static_cast<Lines*>(rows)->emplace_back();
    for (int column = 0; column < count; ++column)
        row.append(column > 0 ? "|" : "").append(values[column] ? values[column] : "NULL");
    // Any other result would make `sqlite3_exec` stop and report an error.
    return SQLITE_OK;
}

} // namespace

void AppTest::restart(const sim::PhoneOptions& options)
{
    switchOn(options, launch);
    wait(startTime);
    phone().takeLog();
}

void AppTest::tapPhrase(std::string_view id)
{
    // An unknown id comes back from `getLang` as itself and is then looked for as a text.
    tap(getLang(id));
}

bool AppTest::showsPhrase(std::string_view id)
{
    return shows(getLang(id));
}

void AppTest::chooseFromMenu(std::string_view id)
{
    tapNamed("3dots");
    tapPhrase(id);
}

Lines AppTest::sql(const std::string& statement)
{
    sqlite3* database = nullptr;
    sqlite3_open(databasePath().c_str(), &database);
    Lines rows;
    // A failure does not leave the function, so the connection is still closed.
    EXPECT_EQ(sqlite3_exec(database, statement.c_str(), addRow, &rows, nullptr), SQLITE_OK)
        << statement << ": " << sqlite3_errmsg(database);
    sqlite3_close(database);
    return rows;
}

} // namespace tindrel
