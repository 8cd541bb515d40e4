/*
 * Puts the simulated phone behind short questions and gestures for tests. Each look at the screen
 * goes through `phone()`, which switches a bare phone on when there is none, and takes a fresh
 * view of what is visible at that moment. The data folder belongs to the test, not to the phone,
 * so it outlasts each phone put in its place.
 */
#include "tests/support/PhoneTest.h"

#include "runtime/core/Arithmetic.h"

namespace tindrel {
namespace {

Lines labelsOf(const std::vector<sim::Sight>& sights, std::string_view layer = "")
{
    Lines labels;
    for (const sim::Sight& sight : sights) {
        if (layer.empty() || sight.layer == layer)
            labels.push_back(sight.label);
    }
    return labels;
}

Rect boxAmong(const std::vector<sim::Sight>& sights, std::string_view label)
{
    if (const auto sight = sim::topmost(sights, label))
        return sight->box;
    ADD_FAILURE() << '"' << label << "\" is not among " << testing::PrintToString(labelsOf(sights));
    // `ADD_FAILURE` does not end the test, so the caller still needs a box to go on with.
    return {-100, -100};
}

} // namespace

// GoogleTest finds these overloads by the argument's type and uses them in its failure messages.
void PrintTo(Point point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.width << " x " << rect.height << " at ";
    PrintTo(rect.topLeft(), out);
}

void PrintTo(const Picture& picture, std::ostream* out)
{
    *out << "a picture of " << picture.width() << " x " << picture.height();
}

void PhoneTest::switchOn(sim::PhoneOptions options, const Action& launch)
{
    // Replaces whatever folder the caller's options name.
    options.dataFolder = data_.path();
    // `emplace` destroys the former phone before it builds the new one, so two never share the
    // folder.
    phone_.emplace(options, launch);
}

sim::SimulatedPhone& PhoneTest::phone()
{
    if (!phone_)
        switchOn();
    return *phone_;
}

std::string PhoneTest::pathOf(std::string_view name) const
{
    return data_.path().append("/").append(name);
}

Lines PhoneTest::texts(std::string_view layer)
{
    return labelsOf(phone().look().texts, layer);
}

bool PhoneTest::shows(std::string_view text)
{
    return sim::topmost(phone().look().texts, text).has_value();
}

bool PhoneTest::showsNamed(std::string_view name)
{
    return sim::topmost(phone().look().named, name).has_value();
}

Rect PhoneTest::boxOf(std::string_view text)
{
    return boxAmong(phone().look().texts, text);
}

Rect PhoneTest::boxOfNamed(std::string_view name)
{
    return boxAmong(phone().look().named, name);
}

Lines PhoneTest::log()
{
    Lines lines;
    for (const sim::LogEntry& entry : phone().takeLog())
        lines.push_back(entry.line());
    return lines;
}

Color PhoneTest::colorAt(Point point)
{
    return static_cast<Color>(phone().screenshot().pixel(toInt(point.x), toInt(point.y)) & 0xFFFFFFU);
}

} // namespace tindrel
