/*
 * Lays a table's items out row by row as keys of equal size, and sends the events they raise on
 * from the grid itself, so that an owner need listen in one place only.
 */
#include "calculator/keypad/KeyGrid.h"

#include "calculator/keypad/calcBtn.h"
#include "shell/MyEvents/MyEvents.h"

namespace tindrel {
namespace {

std::unique_ptr<CalculatorKey> makeKey(const calcButtonDefs::Key& key, double w, double h)
{
    if (key.title2.empty())
        return std::make_unique<calcBtn>(key, w, h);
    return std::make_unique<calcBtnConv>(key, w, h);
}

} // namespace

KeyGrid::KeyGrid(const calcButtonDefs::Table& table, double w, double h, double gap)
{
    // A last row that is not full gets no keys, and `cols` must not be 0.
    const std::size_t rows = table.items.size() / table.cols;
    // The last key has no gap after it, so one gap is added before dividing: 4 columns in a width
    // of 100 with gaps of 4 give a pitch of 26 and keys 22 wide, the last ending at 78 + 22 = 100.
    const Point pitch{(w + gap) / static_cast<double>(table.cols), (h + gap) / static_cast<double>(rows)};

    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t col = 0; col < table.cols; ++col) {
            auto& key = add(makeKey(table.items[row * table.cols + col], pitch.x - gap, pitch.y - gap));
            key.setPosition({static_cast<double>(col) * pitch.x, static_cast<double>(row) * pitch.y});
            listen(key, HeaderMenuEvents::ICON_PRESSED,
                   [this](const HeaderMenuEvents& event) { dispatch(event); });
        }
    }
}

} // namespace tindrel
