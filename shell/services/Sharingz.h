#pragma once

#include "runtime/display/Picture.h"

#include <string_view>

/// The system's share sheet. Before `startMe`, and without such a service, it does nothing.
namespace tindrel::Sharingz {

void startMe();

/// Shows the busy overlay until the sheet answers, and a message if that answer is a failure.
void shareImage(const Picture& picture, std::string_view comment);

} // namespace tindrel::Sharingz
