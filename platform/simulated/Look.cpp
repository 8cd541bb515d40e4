/*
 * Walks the display tree and lists the texts and named objects that can be seen, each with its box
 * and layer. Parents come before their children, and topmost relies on this paint order when it
 * searches from the back.
 */
#include "platform/simulated/Look.h"

#include "runtime/text/TextField.h"

#include <algorithm>

namespace tindrel::sim {
namespace {

void gather(const DisplayObject& object, std::string_view layer, const Rect& screen, Look& look)
{
    // Skips the children too.
    if (!object.visible())
        return;
    // The first name met on the way down becomes the layer of everything below it.
    const bool isLayer = layer.empty() && !object.name().empty();
    if (isLayer)
        layer = object.name();

    const auto* const field = dynamic_cast<const TextField*>(&object);
    if (field || !object.name().empty()) {
        const Rect box = object.boundsOnStage();
        // A null box has no area to intersect with, so its corner decides.
        const bool inSight = box.isNull() ? screen.contains(box.topLeft()) : screen.intersects(box);
        if (field && inSight)
            look.texts.push_back({field->text(), box, std::string{layer}});
        // An outermost named object is listed even off the screen.
        if (!object.name().empty() && (inSight || isLayer))
            look.named.push_back({object.name(), box, std::string{layer}});
    }
    for (const auto& child : object.children())
        gather(*child, layer, screen, look);
}

} // namespace

Look lookAt(const Stage& stage)
{
    Look look;
    gather(stage, "", Rect::of(stage.size()), look);
    return look;
}

std::optional<Sight> topmost(const std::vector<Sight>& sights, std::string_view label)
{
    const auto found =
        std::find_if(sights.rbegin(), sights.rend(), [&](const Sight& any) { return any.label == label; });
    return found == sights.rend() ? std::nullopt : std::optional{*found};
}

} // namespace tindrel::sim
