foreach(picture icon logo spinner)
    embed_drawing(${here}/${picture}.svg brand/${picture}.png)
endforeach()

# The splash is large and is decoded at every start. Stored without row filters, it takes half the time.
find_program(PNGTOPNM pngtopnm REQUIRED)
find_program(PNMTOPNG pnmtopng REQUIRED)
asset_output(splash brand/splash.png)
add_custom_command(
    OUTPUT ${splash}
    COMMAND ${RSVG_CONVERT} ${here}/splash.svg | ${PNGTOPNM} | ${PNMTOPNG} -nofilter > ${splash}
    DEPENDS ${here}/splash.svg ${here}/icon.svg
    COMMENT "Rendering brand/splash.png"
    VERBATIM)
embed_file(${splash} brand/splash.png)
