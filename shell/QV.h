#pragma once

#include "runtime/display/Container.h"

#include <array>

namespace tindrel {

class HourGlass;

/// The root of the app's display: a stack of layers, each named as its field, that last the whole run.
/// Putting it on the stage starts the app.
class QV : public Container {
public:
    QV();

    static inline Container* LevelB = nullptr;   ///< the background and the splash
    static inline Container* Level0 = nullptr;   ///< the home screen
    static inline Container* Level1 = nullptr;   ///< empty
    static inline Container* Level2 = nullptr;   ///< empty
    static inline Container* Level3 = nullptr;   ///< the one open tool screen
    static inline Container* Level4 = nullptr;   ///< help pages and full-screen lists
    static inline Container* Level5 = nullptr;   ///< dialogs and drop-down lists
    static inline Container* LevelK = nullptr;   ///< the numeric keypad and the torch's colour light
    static inline Container* LevelKK = nullptr;  ///< the banner
    static inline HourGlass* LevelL = nullptr;   ///< the busy overlay
    static inline Container* LevelTop = nullptr; ///< toasts

    /// `Level0` to `Level5` by number.
    static Container& level(std::size_t number)
    {
        return *std::array{Level0, Level1, Level2, Level3, Level4, Level5}.at(number);
    }

private:
    void addedToStage() override;
};

} // namespace tindrel
