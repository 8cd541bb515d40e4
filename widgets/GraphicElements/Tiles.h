#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Picture.h"

namespace tindrel {

/// A tile of w x h with a picture of the registry over a caption, the pair centred. All of it takes
/// touches; its owner listens for the tap.
class HomeButton : public Container {
public:
    HomeButton(std::string_view txt, std::string_view pictureName, double w, double h, double icnsize,
               double txtsize);
};

/// The same with any picture, which is itself centred.
class HomeButtonBitmap : public Container {
public:
    HomeButtonBitmap(std::string_view txt, Picture picture, double w, double h, double icnsize,
                     double txtsize);
};

} // namespace tindrel
