#pragma once

#include "instruments/sensors/Levels.h"
#include "instruments/sensors/SensorFeeds.h"
#include "runtime/text/TextField.h"
#include "shell/home/ToolScreen.h"

namespace tindrel {

/// The spirit level: a vial for the roll, one for the pitch, and a circular level for both.
class LevelerSimple : public ToolScreen {
public:
    LevelerSimple();

private:
    void placeLevels();
    void placeTexts();
    void show(Tilt tilt);

    Container& panel_ = CONTENTS.add<Container>();
    levelC& cLevel = panel_.add<levelC>();
    levelHV& hLevel = panel_.add<levelHV>();
    levelHV& vLevel = panel_.add<levelHV>();
    TextField& txtResH;
    TextField& txtResV;
    TextField& txtResC;
};

} // namespace tindrel
