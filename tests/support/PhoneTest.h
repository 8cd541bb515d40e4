#pragma once

#include "platform/simulated/SimulatedPhone.h"
#include "platform/simulated/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <iosfwd>

namespace tindrel {

void PrintTo(Point point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const Picture& picture, std::ostream* out);

using Lines = std::vector<std::string>;

/// A test on a simulated phone with a data folder of its own. The stage is bare; `AppTest` runs the app.
class PhoneTest : public testing::Test {
protected:
    /// Switches a phone on, in place of the one before. The data folder stays.
    void switchOn(
        sim::PhoneOptions options = {}, const Action& launch = [] {});
    void switchOff() { phone_.reset(); }

    /// Switches one on when there is none.
    sim::SimulatedPhone& phone();
    Stage& stage() { return phone().runtime().stage(); }
    sim::Hardware& hardware() { return phone().hardware(); }

    /// A path in the data folder, such as "storage/dimensions".
    [[nodiscard]] std::string pathOf(std::string_view name) const;
    /// Leaves the data folder behind for a person to look at.
    void keepData() { data_.keep(); }

    /// The visible texts, in paint order: of one layer, or of all.
    Lines texts(std::string_view layer = "");
    bool shows(std::string_view text);
    bool showsNamed(std::string_view name);

    /// Where the topmost such text, or object of that name, is. The test fails when there is none.
    Rect boxOf(std::string_view text);
    Rect boxOfNamed(std::string_view name);
    void tap(std::string_view text) { phone().tap(boxOf(text).center()); }
    void tapNamed(std::string_view name) { phone().tap(boxOfNamed(name).center()); }
    void wait(Milliseconds time) { phone().wait(time); }

    /// What has reached the devices since the last call, such as "clipboard 42".
    Lines log();

    /// The colour on the screen, as 0xRRGGBB.
    Color colorAt(Point point);

private:
    sim::TemporaryFolder data_;
    std::optional<sim::SimulatedPhone> phone_;
};

} // namespace tindrel
