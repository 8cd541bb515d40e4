# The instruments' drawings; instruments/Artwork.h lists them with their drawn sizes. A screen decodes its
# pictures as it opens. So each is rendered just large enough to be sharp on a 1080 x 2400 screen, and is
# stored without row filters, which halves the time.
find_program(PNGTOPNM pngtopnm REQUIRED)
find_program(PNMTOPNG pnmtopng REQUIRED)

function(embed_instruments zoom)
    foreach(name IN LISTS ARGN)
        asset_output(png instruments/${name}.png)
        add_custom_command(
            OUTPUT ${png}
            COMMAND ${RSVG_CONVERT} --zoom ${zoom} --output ${png}.filtered ${here}/${name}.svg
            COMMAND ${PNGTOPNM} -alpha ${png}.filtered > ${png}.alpha
            COMMAND ${PNGTOPNM} ${png}.filtered | ${PNMTOPNG} -nofilter -force -alpha ${png}.alpha > ${png}
            BYPRODUCTS ${png}.filtered ${png}.alpha
            DEPENDS ${here}/${name}.svg
            COMMENT "Rendering instruments/${name}.png"
            VERBATIM)
        embed_file(${png} instruments/${name}.png)
    endforeach()
endfunction()

embed_instruments(2 caliper-body caliper-beam caliper-jaw caliper-rails caliper-grip)
embed_instruments(0.5 vial vial-bubble vial-glass)
embed_instruments(0.9 dish dish-bubble dish-glass)
embed_instruments(1.125 bob)
embed_instruments(1.05 compass-dial compass-needle)
