// Writes its standard input to the path that it is given, through `writeFile`, so that a test can deal the
// writer faults by preloading the fault library. Exits with 0 where the write succeeded.

#include "runtime/files/Files.h"

#include <iostream>
#include <iterator>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string bytes{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    return tindrel::writeFile(argv[1], bytes) ? 0 : 1;
}
