#include "runtime/files/Files.h"

#include <QResource>

// The assembler takes in the archive that the build has packed, in no time; a compiler would chew on an
// array of that size for many seconds.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    "tindrelAssetArchive:\n"
    ".incbin \"" ASSET_ARCHIVE "\"\n"
    ".popsection");

extern "C" [[gnu::visibility("hidden")]] const uchar tindrelAssetArchive[];

namespace tindrel {

void mountAppFiles()
{
    [[maybe_unused]] static const bool mounted = QResource::registerResource(tindrelAssetArchive);
}

} // namespace tindrel
