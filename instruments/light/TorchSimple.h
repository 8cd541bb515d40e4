#pragma once

#include "instruments/camera/CameraConnection.h"
#include "shell/home/ToolScreen.h"
#include "widgets/choosers/yesNo.h"

namespace tindrel {

/// Two lights, each steady or blinking: the whole screen in a colour, and the camera's torch.
class TorchSimple : public ToolScreen {
public:
    TorchSimple();

private:
    void removedFromStage() override { closeDisplayLight(); }

    // Each adds a row at `top_`.
    void addCaption(std::string_view phrase);
    void addSwatches();
    yesNo& addBlinkingSwitch();
    void addTorchButtons();

    void openDisplayLight(std::span<const Color> shades);
    void closeDisplayLight();
    void switchTorch(bool on);
    void showTorchButton();

    getVideoNoVideo& camera_ = CONTENTS.add<getVideoNoVideo>();
    Container& form_ = CONTENTS.add<Container>();
    double top_ = G::header1Height + G::formMargin;
    /// The blinking switches of the display light and of the torch.
    yesNo* onofsimple = nullptr;
    yesNo* onofsimple2 = nullptr;
    /// The buttons that turn the torch on and off.
    Container* b1 = nullptr;
    Container* b2 = nullptr;
    bool flashison = false;
    Weak<DisplayObject> displayLight_;
};

} // namespace tindrel
