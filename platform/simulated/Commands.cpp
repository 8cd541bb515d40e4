/*
 * Carries out one line of a simulator script and answers it with one line of JSON. `runCommand`
 * splits the line into a name and the rest, `carryOut` finds the name in the `commands` table and
 * checks the numbers, and the command's function then works on the phone. They share a `Call`,
 * whose answer begins as a success; a failed `require` turns it into an error, and commands such
 * as `look` add their own keys.
 */
#include "platform/simulated/Commands.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/files/PictureFiles.h"
#include "runtime/qt/Conversions.h"

#include <QFileInfo>
#include <QImage>

#include <nlohmann/json.hpp>

#include <cmath>

namespace tindrel::sim {
namespace {

using Json = nlohmann::ordered_json;

/// A command's line after its name, and the keys of its answer.
struct Call {
    SimulatedPhone& phone;
    std::string text;
    std::vector<double> numbers;
    Json answer{{"ok", true}};

    // `first` is the index of x, with y right after it. Neither this nor `time` checks the range:
    // `carryOut` has already matched the count of numbers to the table.
    [[nodiscard]] Point point(std::size_t first) const { return {numbers[first], numbers[first + 1]}; }
    [[nodiscard]] Milliseconds time(std::size_t index) const
    {
        return Milliseconds{roundToInt(numbers[index])};
    }

    /// Makes the call fail unless the condition holds, and tells whether it does.
    bool require(bool condition, const std::string& error)
    {
        // The first error stays. For an unreadable file, `camera` first fails with "cannot read"
        // and then decodes empty bytes; its "is no picture" must not hide the real cause. Keys
        // already added to the answer are dropped.
        if (!condition && answer["ok"] == true)
            answer = {{"ok", false}, {"error", error}};
        return condition;
    }
};

/// Whole numbers are written without a point.
Json jsonOf(double number)
{
    // 3.0 is written as 3, and 2.5 stays 2.5.
    return number == toInt(number) ? Json(toInt(number)) : Json(number);
}

Json jsonOf(const std::vector<Sight>& sights, const char* labelKey)
{
    Json list = Json::array();
    for (const auto& [label, box, layer] : sights) {
        list.push_back({{labelKey, label},
                        {"x", jsonOf(box.x)},
                        {"y", jsonOf(box.y)},
                        {"w", jsonOf(box.width)},
                        {"h", jsonOf(box.height)},
                        {"layer", layer}});
    }
    return list;
}

std::optional<Bytes> readNamedFile(Call& call)
{
    auto bytes = readFile(fileLocator(QFileInfo(toQt(call.text)).absoluteFilePath().toStdString()));
    call.require(bytes.has_value(), "cannot read " + call.text);
    return bytes;
}

void wait(Call& call)
{
    if (call.require(call.time(0) >= 0ms, "time cannot go back"))
        call.phone.wait(call.time(0));
}

void tapName(Call& call)
{
    const auto sight = topmost(call.phone.look().named, call.text);
    if (call.require(sight.has_value(), "nothing is named " + call.text))
        call.phone.tap(sight->box.center());
}

void drag(Call& call)
{
    if (call.require(call.time(4) >= 0ms, "time cannot go back"))
        call.phone.drag(call.point(0), call.point(2), call.time(4));
}

void pinch(Call& call)
{
    if (call.require(call.numbers[2] > 0, "the factor must be above 0"))
        call.phone.pinch(call.point(0), call.numbers[2]);
}

void camera(Call& call)
{
    const Picture view = decodePicture(readNamedFile(call).value_or("")).picture;
    if (call.require(static_cast<bool>(view), call.text + " is no picture"))
        call.phone.hardware().cameraView = view;
}

void pick(Call& call)
{
    // Left at its defaults for the word "error". A file that is really called "cancel" or "error"
    // needs a path such as "./error".
    PickAnswer answer;
    if (call.text == "cancel") {
        answer.outcome = PickAnswer::Outcome::Cancelled;
    } else if (call.text != "error") {
        auto bytes = readNamedFile(call);
        // `readNamedFile` has already put the error into the answer.
        if (!bytes)
            return;
        answer = {PickAnswer::Outcome::Picked, std::move(*bytes)};
    }
    call.require(call.phone.pick(answer), "nothing is open to pick from");
}

void look(Call& call)
{
    const Look seen = call.phone.look();
    call.answer["texts"] = jsonOf(seen.texts, "text");
    call.answer["named"] = jsonOf(seen.named, "name");
}

void log(Call& call)
{
    Json& entries = call.answer["log"] = Json::array();
    for (const auto& [what, fields] : call.phone.takeLog()) {
        Json& entry = entries.emplace_back(Json{{"what", what}});
        for (const auto& [name, value] : fields) {
            // Numbers go through `jsonOf`, so that whole ones lose their point here as well; other
            // kinds are written as they are.
            const auto* const number = std::get_if<double>(&value);
            entry[name] =
                number ? jsonOf(*number) : std::visit([](const auto& any) { return Json(any); }, value);
        }
    }
}

void shot(Call& call)
{
    call.require(call.phone.screenshot().image().save(toQt(call.text), "png"), "cannot write " + call.text);
}

/// In place of a count of numbers: the command takes the rest of the line as it is.
constexpr int takesText = -1;

struct Command {
    std::string_view name;
    // The exact count that the line must hold, or `takesText`. A function may index
    // `Call::numbers` only below this count, so the two must change together.
    int numbers;
    void (*run)(Call&);
};

constexpr Command commands[]{
    {"wait", 1, wait},
    {"down", 2, [](Call& call) { call.phone.down(call.point(0)); }},
    {"move", 2, [](Call& call) { call.phone.move(call.point(0)); }},
    {"up", 2, [](Call& call) { call.phone.up(call.point(0)); }},
    {"tap", 2, [](Call& call) { call.phone.tap(call.point(0)); }},
    {"tap-text", takesText,
     [](Call& call) { call.require(call.phone.tapText(call.text), "no text is " + call.text); }},
    {"tap-name", takesText, tapName},
    {"drag", 5, drag},
    {"pinch", 3, pinch},
    {"back", 0, [](Call& call) { call.phone.back(); }},
    {"type", takesText,
     [](Call& call) { call.require(call.phone.type(call.text), "no field is being edited"); }},
    {"hide-keyboard", 0, [](Call& call) { call.phone.hideKeyboard(); }},
    {"tilt", 2, [](Call& call) { call.phone.tilt(call.numbers[0], call.numbers[1]); }},
    {"heading", 1, [](Call& call) { call.phone.heading(call.numbers[0]); }},
    {"camera", takesText, camera},
    {"pick", takesText, pick},
    {"look", 0, look},
    {"log", 0, log},
    {"shot", takesText, shot},
    {"paint", 0, [](Call& call) { call.phone.paint(); }},
};

bool readNumbers(Call& call, int count)
{
    for (const QString& word : toQt(call.text).split(' ', Qt::SkipEmptyParts)) {
        bool read = false;
        call.numbers.push_back(word.toDouble(&read));
        // Qt also reads "inf" and "nan" as numbers, and no position or time can be made of those.
        if (!read || !std::isfinite(call.numbers.back()))
            return false;
    }
    return std::ssize(call.numbers) == count;
}

void carryOut(Call& call, const std::string& name)
{
    const auto* const command = std::ranges::find(commands, name, &Command::name);
    // The name is checked first, since `command` may be dereferenced only when it was found. After
    // the app has quit, `log` still works, so that a script can read what happened up to the end.
    if (!call.require(command != std::end(commands), "unknown command: " + name) ||
        !call.require(!call.phone.hasQuit() || name == "log", "the app has quit"))
        return;
    // For text the numbers are never read: a name such as "Room 12" arrives whole.
    if (command->numbers == takesText ||
        call.require(readNumbers(call, command->numbers),
                     name + " takes " + std::to_string(command->numbers) + " numbers"))
        command->run(call);
}

} // namespace

Answer runCommand(SimulatedPhone& phone, std::string_view line)
{
    // Lets a script with Windows line ends run: `getline` leaves the carriage return on the line.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    // In a line of nothing but blanks the search finds no position and gives the largest number;
    // the minimum then removes the whole line.
    line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
    if (line.empty() || line.starts_with('#'))
        return {};

    const std::string name{line.substr(0, line.find(' '))};
    // Skips the one space after the name: "tap 10 20" gives "10 20". For "back", 5 would lie
    // beyond the end, so the minimum makes it 4 and the text is empty. Further spaces stay part of
    // the text.
    Call call{phone, std::string{line.substr(std::min(name.size() + 1, line.size()))}};
    carryOut(call, name);
    // Without indentation the answer stays on one line. Bytes that are not valid UTF-8, perhaps
    // from the script itself, are replaced, where the default would throw.
    return {call.answer["ok"] == true, call.answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

} // namespace tindrel::sim
