#pragma once

#include "runtime/display/Bitmap.h"

namespace tindrel {

/// A drawing of assets/instruments/. Its size is in picture pixels: the units in which it is drawn and in
/// which the instruments know the places of its marks, however finely the build has rendered it.
struct Artwork {
    std::string_view name;
    double width = 0;
    double height = 0;
};

/// The caliper: the head and the beam of its body, and the head, the middle and the end of its sliding jaw.
/// Beam and middle are slices that get stretched.
inline constexpr Artwork Subler0{"caliper-body", 460, 200};
inline constexpr Artwork caliperBeam{"caliper-beam", 140, 8};
inline constexpr Artwork Subler1{"caliper-jaw", 460, 160};
inline constexpr Artwork caliperRails{"caliper-rails", 460, 8};
inline constexpr Artwork caliperGrip{"caliper-grip", 460, 100};

/// The straight level ("libela") and the circular one.
inline constexpr Artwork Libela0{"vial", 1760, 320};
inline constexpr Artwork Libela1{"vial-bubble", 240, 320};
inline constexpr Artwork Libela2{"vial-glass", 1560, 160};
inline constexpr Artwork LibelaC0{"dish", 1000, 1000};
inline constexpr Artwork LibelaC1{"dish-bubble", 140, 140};
inline constexpr Artwork LibelaC2{"dish-glass", 860, 860};

/// The plumb bob ("visak") on its cord.
inline constexpr Artwork Visak0{"bob", 96, 1000};

inline constexpr Artwork Compass0{"compass-dial", 1000, 1000};
inline constexpr Artwork Compass1{"compass-needle", 80, 860};

/// The drawing at its size in picture pixels, with its top-left corner or its centre on the origin.
std::unique_ptr<Bitmap> drawArtwork(const Artwork& artwork);
std::unique_ptr<Bitmap> drawCentredArtwork(const Artwork& artwork);

} // namespace tindrel
