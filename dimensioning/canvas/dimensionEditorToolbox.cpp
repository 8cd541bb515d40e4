#include "dimensioning/canvas/dimensionEditorToolbox.h"

#include "dimensioning/canvas/FittedView.h"
#include "dimensioning/canvas/preview.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Snapshot.h"
#include "runtime/files/PictureFiles.h"
#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/Main.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/store/SQLClass.h"
#include "widgets/GraphicElements/Backgrounds.h"

#include <algorithm>

namespace tindrel {
namespace {

/// The width of the design screen: a photo with this shorter side gets the default sizes as they are.
constexpr int designSide = 480;

/// Where the canvas shows the photo, in its own pixels: between the title band above it and the bars below.
Rect viewArea()
{
    return {0, 0, G::M.PROJW, G::M.PROJH - G::headerTotalHeight};
}

} // namespace

dimensionEditorToolbox::dimensionEditorToolbox(Project project) : project_(std::move(project))
{
    add<ContentsWithBackground>(0x000000);
    holderSprite = &add<Container>();
    elementsSprite = &holderSprite->add<Container>();
    maskSprite = &holderSprite->add<Shape>();
    maskSprite->setName("photo");
    prevSprite = &add<preview>(G::M.PROJW / 3.0);
    prevSprite->setName("magnifierWindow");
    prevSprite->setVisible(false);
    listenToTouches();
}

void dimensionEditorToolbox::addedToStage()
{
    if (project_.id == 0) {
        Main::alertt(getLang("ErrorReadingProject"));
        return;
    }
    loadPicture(*this, Projects::photoOf(project_.id), [this](const Decoded& decoded) {
        if (!decoded.picture) {
            Main::alertt("An error occured while reading image");
            return;
        }
        showPhoto(decoded.picture);
        // Better to hear it now than after the work is done.
        if (!project_.elementsReadable)
            Main::alertt(getLang("ErrorReadingElements"));
        else if (!SQLClass::canSave())
            Main::alertt(getLang("CannotSave"));
    });
}

void dimensionEditorToolbox::showPhoto(const Picture& photo)
{
    photo_ = photo;
    const int shorterSide = std::min(photo.width(), photo.height());
    LASTlineWidth = defaultLineWidth * shorterSide / designSide;
    LASTtextSize = defaultTextSize * shorterSide / designSide;

    holderSprite->addAt(0, std::make_unique<Bitmap>(photo));
    maskSprite->fill(Path::rectangle(Rect::of(photo.size())), {0xFFFFFF, 0.01});
    fitPhoto();
    for (const DimensionElement& element : project_.elements)
        addElement(element);
}

void dimensionEditorToolbox::rotateImage()
{
    project_.rotate = (project_.rotate + 1) % 4;
    if (photo_)
        fitPhoto();
}

void dimensionEditorToolbox::fitPhoto()
{
    const FittedView view = fitView(photo_.size(), project_.rotate, viewArea());
    ODN = view.scale;
    holderSprite->setMatrix(view.matrix);
}

void dimensionEditorToolbox::setStatus(Mode mode)
{
    // What an idle touch has picked is handed on to the mode of its kind.
    if (STATUS != Mode::Idle)
        deselectElement();
    STATUS = mode;
    if (ImDimObj* const element = active())
        element->setSelected();
}

void dimensionEditorToolbox::removeElement(int index)
{
    if (index < 0 || index >= std::ssize(shown_))
        return;
    deselectElement();
    const auto place = shown_.begin() + index;
    elementsSprite->remove(**place);
    shown_.erase(place);
}

void dimensionEditorToolbox::removeAllElements()
{
    deselectElement();
    elementsSprite->removeAll();
    shown_.clear();
}

void dimensionEditorToolbox::setColor(int index)
{
    LASTcolorStyle = index;
    if (ImDimObj* const element = active())
        element->setColor(index);
}

void dimensionEditorToolbox::setLineWidth(int width)
{
    LASTlineWidth = width;
    if (ImDimObj* const element = active())
        element->setLineWidth(width);
}

void dimensionEditorToolbox::setTextSize(int size)
{
    LASTtextSize = size;
    if (ImDimObj* const element = active())
        element->setTextSize(size);
}

void dimensionEditorToolbox::setLineStyle(int lineType)
{
    LASTlineType = lineType;
    if (ImDimObj* const element = active())
        element->setLineType(lineType);
}

void dimensionEditorToolbox::setCaps(int arrowStyle)
{
    LASTarrowStyle = arrowStyle;
    if (ImDimObj* const element = active())
        element->setArrowStyle(arrowStyle);
}

void dimensionEditorToolbox::setDesc(std::string desc, std::string comm)
{
    if (ImDimObj* const element = active())
        element->setDesc(std::move(desc), std::move(comm));
}

void dimensionEditorToolbox::setHorVer(bool back, bool horizontal, bool vertical)
{
    if (ImDimObj* const element = active())
        element->setHorVer(back, horizontal, vertical);
}

void dimensionEditorToolbox::setTextDesc(std::string text, int count)
{
    ImDimObj* const element = active();
    if (!element)
        return;
    DimensionElements others = elements();
    others.erase(others.begin() + activeElement);
    element->setTextDesc(
        std::move(text), count,
        {.shown = shownPart(), .others = std::move(others), .reach = tolerances().sensitivityOnCircle});
}

Rect dimensionEditorToolbox::shownPart() const
{
    const Rect pixels = Rect::of({photo_.width() - 1, photo_.height() - 1});
    const Rect view = viewArea();
    const Rect shown = Rect::spanning(maskSprite->globalToLocal(localToGlobal(view.topLeft())),
                                      maskSprite->globalToLocal(localToGlobal(view.bottomRight())));
    // A photo panned out of sight has no better place than the one it has when fitted.
    return pixels.intersects(shown) ? pixels.intersected(shown) : pixels;
}

Projects::SaveOutcome dimensionEditorToolbox::saveProject()
{
    // Without the photo no elements are shown, and without readable elements none were read: saving either
    // would wipe out the stored ones.
    if (!photo_ || !project_.elementsReadable)
        return Projects::SaveOutcome::Failed;

    // The elements are drawn as they are shown, without the view: upright and at the photo's own size. Once
    // none is selected they look as new ones would, and their texts, however long, are laid out already.
    // They are drawn onto the photo itself while it is saved, which spares a copy of it.
    deselectElement();
    project_.elements = elements();
    auto outcome = Projects::SaveOutcome::Failed;
    whileDrawnOn(photo_, *elementsSprite,
                 [&](const Picture& annotated) { outcome = Projects::save(project_, annotated); });
    if (outcome == Projects::SaveOutcome::Saved)
        after(100ms, [this] { report("CLOSE"); });
    return outcome;
}

void dimensionEditorToolbox::addElement(DimensionElement element)
{
    shown_.push_back(&elementsSprite->add<ImDimObj>(std::move(element), ODN));
}

DimensionElements dimensionEditorToolbox::elements() const
{
    DimensionElements all;
    std::ranges::transform(shown_, std::back_inserter(all), &ImDimObj::getElement);
    return all;
}

ImDimObj* dimensionEditorToolbox::active() const
{
    return activeElement < 0 ? nullptr : shown_[static_cast<std::size_t>(activeElement)];
}

DimensionElement dimensionEditorToolbox::activeOrBlank() const
{
    return active() ? active()->getElement() : DimensionElement{};
}

/// This also ends a drag, should a finger still be down.
void dimensionEditorToolbox::deselectElement()
{
    if (ImDimObj* const element = active())
        element->setSelected(false);
    activeElement = -1;
    drag_.reset();
    prevSprite->setVisible(false);
}

void dimensionEditorToolbox::report(std::string what)
{
    dispatch(HeaderMenuEvents{.type = HeaderMenuEvents::ICON_PRESSED, .iconWhat = std::move(what)});
}

} // namespace tindrel
