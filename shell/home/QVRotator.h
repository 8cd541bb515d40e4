#pragma once

#include "runtime/display/Container.h"
#include "runtime/text/TextField.h"

namespace tindrel {

/// The banner along the bottom edge: the maker's logo, and sentences that take turns. A tap opens the
/// maker's web page.
class QVRotator : public Container {
public:
    QVRotator();

private:
    void swaptext();
    void afterClear();
    void addTitlic();

    std::size_t current = 0;
    /// The "little title": the sentence that is shown.
    TextField* titlic = nullptr;
};

} // namespace tindrel
