#include "instruments/caliper/Caliper.h"

#include "instruments/Artwork.h"
#include "instruments/caliper/ScaleMarks.h"
#include "shell/G.h"

#include <algorithm>

namespace tindrel {
namespace {

// Places in the pictures, in picture pixels from the body's top-left corner, with the jaws closed.

/// Where the measuring faces meet, and how far to the right they reach.
constexpr Point faces{192, 107};
constexpr Point mainZero{310, 131};
constexpr Point vernierZero{313, 131};

constexpr double beamLeft = 257;
constexpr double bodyLength = 1160;

/// Pictures that continue each other overlap by this much, so that no seam shows.
constexpr double overlap = 2;

double scaleFor(double height)
{
    return height / bodyLength;
}

Rect bandFor(double width, double height)
{
    const double scale = scaleFor(height);
    return {.y = faces.y * scale, .width = width - (Subler0.width - faces.x) * scale};
}

} // namespace

Caliper::Caliper(double width, double height)
    : Gauge(bandFor(width, height), height - G::SIZE(32) - faces.y * scaleFor(height)), odn(scaleFor(height)),
      left_(width - Subler0.width * odn)
{
    buildBody();
    buildJaw();
    dragBy(shubTop);
}

void Caliper::redrawMarks(Graduation graduation)
{
    marksBottom->draw(mainScale(graduation, (bodyLength - mainZero.y) * odn));
    const auto vernier = vernierScale(graduation);
    marksTop->draw(vernier);
    fitJawTo(vernier.back().offset / odn);
}

void Caliper::buildBody()
{
    auto& body = shubBottom.add<Container>();
    auto& beam = body.add(drawArtwork(caliperBeam));
    beam.setPosition({beamLeft, faces.y - overlap});
    beam.setHeight(bodyLength - beam.y());
    body.add(drawArtwork(Subler0));
    body.setScale(odn);
    body.setPosition(onBody({}));

    marksBottom = &shubBottom.add<ScaleMarks>(ScaleMarks::Style{
        .zero = onBody(mainZero),
        .tickLengths = {38 * odn, 34 * odn, 30 * odn, 22 * odn},
        .labelSize = G::SIZE(22),
    });
    marksBottom->setCached(true);
}

void Caliper::buildJaw()
{
    auto& jaw = shubTop.add<Container>();
    rails_ = &jaw.add(drawArtwork(caliperRails));
    rails_->setY(Subler1.height - overlap);
    jaw.add(drawArtwork(Subler1));
    grip_ = &jaw.add(drawArtwork(caliperGrip));
    jaw.setScale(odn);
    jaw.setPosition(onBody({0, faces.y}));

    marksTop = &shubTop.add<ScaleMarks>(ScaleMarks::Style{
        .zero = onBody(vernierZero),
        .side = ScaleMarks::Side::Left,
        .tickLengths = {10 * odn, 7 * odn, 7 * odn, 7 * odn},
        .labelSize = G::SIZE(15),
    });
}

/// The vernier's length depends on the density, so the jaw's middle stretches until its plate holds it.
void Caliper::fitJawTo(double vernierLength)
{
    const double vernierEnd = vernierZero.y - faces.y + vernierLength;
    grip_->setY(std::clamp(vernierEnd - caliperGrip.height / 2, Subler1.height, bodyLength));
    rails_->setHeight(grip_->y() + overlap - rails_->y());
}

} // namespace tindrel
