#pragma once

#include "runtime/display/Picture.h"

#include <string_view>

/// The registry of embedded pictures, each 256 x 256. A picture is decoded whenever it is asked for.
namespace tindrel::ImageClass {

/// The picture of that exact name, or else the blank one.
Picture pictureNamed(std::string_view name);

/// The tile of image dimensioning, which also stands in for a thumbnail that cannot be read.
Picture ImageDimTool();

} // namespace tindrel::ImageClass
