#pragma once

#include "tests/support/PhoneTest.h"

namespace tindrel {

/// A test of the whole app on the simulated phone. It begins on the home screen of a first start.
class AppTest : public PhoneTest {
protected:
    /// From the launch to the home screen, when no permission has to be asked for.
    static constexpr Milliseconds startTime = 2101ms;

    void SetUp() override { restart(); }

    /// Starts the app anew on the same data, waits for the home screen and empties the log.
    void restart(const sim::PhoneOptions& options = {});

    /// Taps the text of that phrase: a tile of the home screen, a menu entry, a button.
    void tapPhrase(std::string_view id);
    bool showsPhrase(std::string_view id);
    /// Opens the header's menu and taps the entry with that phrase.
    void chooseFromMenu(std::string_view id);

    [[nodiscard]] std::string databasePath() const { return pathOf("storage/plorvextoolbox.db"); }
    /// Runs a statement on a connection of the test's own, and gives each row as its values joined by "|".
    Lines sql(const std::string& statement);
};

} // namespace tindrel
