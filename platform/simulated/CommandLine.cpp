/*
 * Runs a simulated phone from a script, from standard input or beside a window. `parse` turns the
 * arguments into an `Invocation` or explains its refusal; `runCommandLine` then opens the script,
 * sets up the toolkit and the data folder, and hands over to `play`, which feeds the phone line by
 * line and prints the answers. The exit code tells misuse (2) from a script with a failed command.
 */
#include "platform/simulated/CommandLine.h"

#include "platform/simulated/Commands.h"
#include "platform/simulated/PhoneWindow.h"
#include "platform/simulated/TemporaryFolder.h"
#include "platform/simulated/Toolkit.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <fstream>
#include <iostream>

namespace tindrel::sim {
namespace {

constexpr std::string_view usage = "usage: tindrel-sim [--screen 480x854] [--os Android] [--data DIR] "
                                   "[--without LIST] [--window] [SCRIPT]\n";
constexpr int misuse = 2;

struct Invocation {
    PhoneOptions phone;
    bool window = false;
    std::string script;
};

std::nullopt_t refuse(const QString& why)
{
    std::cerr << "tindrel-sim: " << why.toStdString() << '\n' << usage;
    return std::nullopt;
}

std::optional<Invocation> parse(std::span<char*> arguments)
{
    QCommandLineParser parser;
    parser.addOptions({{"screen", "", "size", "480x854"},
                       {"os", "", "name", "Android"},
                       {"data", "", "folder"},
                       {"without", "", "list"},
                       {"window", ""}});
    // Unlike `process`, `parse` returns on an error and needs no application object; the toolkit
    // is only made later, since it depends on the `window` option found here.
    if (!parser.parse(QStringList(arguments.begin(), arguments.end())))
        return refuse(parser.errorText());
    if (parser.positionalArguments().size() > 1)
        return refuse("there is more than one script");

    Invocation invocation;
    invocation.window = parser.isSet("window");
    invocation.script = parser.positionalArguments().value(0).toStdString();
    PhoneOptions& phone = invocation.phone;
    phone.os = parser.value("os").toStdString();
    if (parser.isSet("data"))
        phone.dataFolder = QFileInfo(parser.value("data")).absoluteFilePath().toStdString();

    // Two to four digits without a leading zero, so both conversions below succeed and give 10 to
    // 9999.
    const auto size = QRegularExpression(R"(^([1-9]\d{1,3})x([1-9]\d{1,3})$)").match(parser.value("screen"));
    if (!size.hasMatch())
        return refuse("a screen is from 10x10 to 9999x9999");
    phone.screen = {size.captured(1).toInt(), size.captured(2).toInt()};

    // The option may be repeated as well as hold a list: "a,b" and then "c" are joined to "a,b,c".
    // Empty entries are dropped.
    for (const QString& device : parser.values("without").join(',').split(',', Qt::SkipEmptyParts)) {
        if (std::ranges::find(optionalDevices, device.toStdString()) == std::end(optionalDevices))
            return refuse("there is no device " + device);
        phone.without.insert(device.toStdString());
    }
    return invocation;
}

bool play(const Invocation& invocation, std::istream& script, const Action& launch)
{
    SimulatedPhone phone(invocation.phone, launch);
    bool allOk = true;
    const auto runLine = [&](std::string_view line) {
        const auto [ok, json] = runCommand(phone, line);
        // One failure settles the result, but the lines after it still run.
        allOk = allOk && ok;
        // Blank lines and comments have no answer. Flushing lets a program at the other end of a
        // pipe read each answer before it sends the next command.
        if (!json.empty())
            std::cout << json << '\n' << std::flush;
    };

    // With a window, standard input is read while the window is up.
    if (!invocation.window || !invocation.script.empty()) {
        for (std::string line; std::getline(script, line);)
            runLine(line);
    }
    if (invocation.window)
        showInWindow(phone, runLine);
    return allOk;
}

} // namespace

int runCommandLine(std::span<char*> arguments, const Action& launch)
{
    auto invocation = parse(arguments);
    if (!invocation)
        return misuse;

    // Without a script the name is empty and nothing opens, which is no error: `play` then gets
    // standard input.
    std::ifstream file(invocation->script);
    if (!invocation->script.empty() && !file) {
        std::cerr << "tindrel-sim: cannot read " << invocation->script << '\n';
        return misuse;
    }

    const Toolkit toolkit(invocation->window ? Toolkit::Display::Real : Toolkit::Display::None);
    // Declared out here so that the folder is held until `play` has returned and its phone is
    // gone.
    std::optional<TemporaryFolder> scratch;
    if (invocation->phone.dataFolder.empty())
        invocation->phone.dataFolder = scratch.emplace().path();
    return play(*invocation, file.is_open() ? file : std::cin, launch) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace tindrel::sim
