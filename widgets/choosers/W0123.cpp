/*
 * Offers a row of number buttons and remembers the chosen one, counted from 1 as buttonSet reports
 * it.
 */
#include "widgets/choosers/W0123.h"

#include "graphics/QVFonts/BOX.h"
#include "shell/MyEvents/MyEvents.h"
#include "widgets/choosers/buttonSet.h"

namespace tindrel {

W0123Scene::W0123Scene(int totalitems, int initState, double w) : state_(initState)
{
    constexpr int highestNumber = 5;
    buttonSet::Options options{.Width = w};
    // A total of 3 gives "0" to "3", 9 stops at "5", and a negative one leaves just "0". An
    // initState of 1 selects "0".
    for (int number = 0; number <= std::clamp(totalitems, 0, highestNumber); ++number)
        options.Items.push_back({.Text = std::to_string(number), .Initial = number + 1 == initState});

    listen(add<buttonSet>(options), ListingsEvents::SELECT_PRESSED,
           [this](const ListingsEvents& event) { state_ = event.ID; });
}

W0123::W0123(std::string_view titl, double w, int totalItems, int initState)
    : row_(add<W0123Scene>(totalItems, initState, w))
{
    // Moves the row down by the caption's height.
    row_.setY(add(BOX::classicTextMultiLine({.txt = titl, .w = w})).height());
}

} // namespace tindrel
