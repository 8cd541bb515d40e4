#pragma once

#include <cstdlib>

namespace tindrel {

/// How much of a random test to run: a little always, and a lot under `./test.sh --long`.
inline int effort(int usually, int inALongRun)
{
    return std::getenv("TINDREL_LONG_RUN") ? inALongRun : usually;
}

} // namespace tindrel
