/*
 * Repaints the screen at a fixed interval, with black or with a colour drawn at random.
 */
#include "instruments/light/colorRandomizer.h"

#include "runtime/Runtime.h"
#include "shell/G.h"

namespace tindrel {

colorRandomizer::colorRandomizer(std::span<const Color> colors, Milliseconds duration, bool blink)
    : COLORZ(colors.begin(), colors.end()), BLNK(blink), random_(static_cast<unsigned>(now().count()))
{
    shine({.alpha = 0.01});
    every(duration, [this] { tick(); });
}

void colorRandomizer::tick()
{
    // Without blinking this stays false. With it the first tick is black, the second a colour, and
    // so on.
    dark_ = BLNK && !dark_;
    shine({dark_ ? 0x000000 : pickColor()});
}

/// Never the same one twice in a row, unless there is no other.
Color colorRandomizer::pickColor()
{
    std::vector<Color> others = COLORZ;
    std::erase(others, lastcolor);
    if (!others.empty())
        lastcolor = others[std::uniform_int_distribution<std::size_t>(0, others.size() - 1)(random_)];
    return lastcolor;
}

void colorRandomizer::shine(const Fill& light)
{
    // Drops the previous fill, or the fills would pile up with each tick.
    clear();
    fill(Path::rectangle({0, 0, G::M.PROJW, G::M.PROJH}), light);
}

} // namespace tindrel
