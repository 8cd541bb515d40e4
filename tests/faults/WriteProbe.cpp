// Writes its standard input to the path that it is given, through `writeFile`, or with "--scratch" before the
// path through `writeScratchFile` and a rename to the path, as a picture of a project is written; so that a
// test can deal the writers faults by preloading the fault library. Exits with 0 where the write succeeded.

#include "runtime/files/Files.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string_view>

namespace {

bool writeThroughScratch(const std::string& path, std::string_view bytes)
{
    const auto scratch = tindrel::writeScratchFile(std::filesystem::path(path).parent_path().string(), bytes);
    return scratch && std::rename(scratch->c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool throughScratch = argc == 3 && std::string_view{argv[1]} == "--scratch";
    if (argc != 2 && !throughScratch)
        return 2;
    const std::string bytes{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const std::string path = argv[argc - 1];
    return (throughScratch ? writeThroughScratch(path, bytes) : tindrel::writeFile(path, bytes)) ? 0 : 1;
}
