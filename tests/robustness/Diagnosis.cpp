/*
 * Boils the long output of a simulator run down to the few lines that explain a failed test. Two
 * functions scan the error output line by line, one for the allocation that was made to fail and
 * one for how the program ended, and a third reads the JSON answer to `look`. When the expected
 * form is missing, they return a fixed phrase, nothing, or the input itself.
 */
#include "tests/robustness/Diagnosis.h"

#include "shell/Utils/Texts.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>
#include <sstream>

namespace tindrel {
namespace {

std::string demangled(const std::string& name)
{
    int status = 0;
    // The buffer comes from malloc, so it is released with free. It is null when the name is not a
    // mangled one, such as that of a C function, and is therefore read only at status 0.
    std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? std::string{plain.get()} : name;
}

} // namespace

std::string allocationThatFailed(const std::string& errors)
{
    const std::size_t start = errors.find("faults: allocation");
    if (start == std::string::npos)
        return "no allocation failed";
    std::istringstream lines(errors.substr(start));
    std::string line;
    std::getline(lines, line);
    std::string what = line.substr(std::string_view{"faults: "}.size());
    constexpr int mostFrames = 24;
    // The stack ends at the first line without ")[0x". Skipped frames do not count towards the
    // limit.
    for (int frames = 0;
         frames < mostFrames && std::getline(lines, line) && line.find(")[0x") != std::string::npos;) {
        const std::size_t open = line.find('(');
        const std::size_t plus = line.find('+', open);
        // In "app(_ZN1a1bEv+0x1c)[0x55d0]" the name lies between the bracket and the plus.
        // "app(+0x1c)[0x55d0]" has no name and is skipped, as are the frames of the fault library
        // and the sanitizer.
        if (open == std::string::npos || plus == std::string::npos || plus == open + 1 ||
            line.find("libtindrel-faults") != std::string::npos || line.find("libasan") != std::string::npos)
            continue;
        what += concat("\n    ", demangled(line.substr(open + 1, plus - open - 1)));
        ++frames;
    }
    return what;
}

std::string howItEnded(const std::string& errors)
{
    std::istringstream lines(errors);
    std::string ending;
    constexpr int mostFrames = 8;
    int frames = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto has = [&](std::string_view text) { return line.find(text) != std::string::npos; };
        // The sanitizer tells the stack where the program aborted, such as where an exception found no
        // handler.
        if (has("terminate called") || has("what():") || has("runtime error:") || has("SUMMARY:") ||
            (has("in tindrel::") && frames++ < mostFrames))
            ending += concat("\n    ", line);
    }
    return ending;
}

std::string textsOnScreen(const std::string& seen)
{
    // With exceptions off, bad JSON gives a discarded value, which is no object, so the raw text
    // is returned.
    const auto answer = nlohmann::json::parse(seen, nullptr, false);
    if (!answer.is_object() || !answer.contains("texts"))
        return seen;
    std::string texts;
    for (const auto& text : answer["texts"]) {
        if (text.value("layer", "") != "Level0")
            texts += concat(texts.empty() ? "" : ", ", "\"", text.value("text", ""), "\"");
    }
    return texts;
}

} // namespace tindrel
