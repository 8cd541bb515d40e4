// Writes its standard input to the path that it is given, through `writeFile`, or with "--new" before the
// path through `writeNewFile`, so that a test can deal the writer faults by preloading the fault library.
// Exits with 0 where the write succeeded.

#include "runtime/files/Files.h"

#include <iostream>
#include <iterator>
#include <string_view>

int main(int argc, char** argv)
{
    const bool isNew = argc == 3 && std::string_view{argv[1]} == "--new";
    if (argc != 2 && !isNew)
        return 2;
    const std::string bytes{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const char* const path = argv[argc - 1];
    return (isNew ? tindrel::writeNewFile(path, bytes) : tindrel::writeFile(path, bytes)) ? 0 : 1;
}
