# The instruments' drawings; instruments/Artwork.h lists them with their drawn sizes. A screen decodes its
# pictures as it opens. So each is rendered just large enough to be sharp on a 1080 x 2400 screen.
function(embed_instruments zoom)
    foreach(name IN LISTS ARGN)
        embed_drawing(${here}/${name}.svg instruments/${name}.png --zoom ${zoom})
    endforeach()
endfunction()

embed_instruments(2 caliper-body caliper-beam caliper-jaw caliper-rails caliper-grip)
embed_instruments(0.5 vial vial-bubble vial-glass)
embed_instruments(0.9 dish dish-bubble dish-glass)
embed_instruments(1.125 bob)
embed_instruments(1.05 compass-dial compass-needle)
