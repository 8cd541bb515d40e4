#pragma once

#include "shell/home/ToolScreen.h"

namespace tindrel {

class PhotoReader;
class VScroller;

/// The list of dimensioning projects, and the way to a new one.
class ImageDimensionsSimpleToolbox : public ToolScreen {
public:
    ImageDimensionsSimpleToolbox();

private:
    void addRows(VScroller& list);
    void buildAddPanel();
    void addSourceTile(std::string_view picture, double x, PhotoReader& reader);
    /// Opens the add panel if it is at rest and closed; otherwise closes it.
    void fn_event_add();

    void share(int id, const std::string& title);
    void askToDelete(int id);

    /// Offers the camera and the photo library. It hides behind the header's bottom bar.
    Container* addPanel_ = nullptr;
};

} // namespace tindrel
