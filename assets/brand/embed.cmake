foreach(picture icon logo spinner)
    embed_drawing(${here}/${picture}.svg brand/${picture}.png)
endforeach()

# The splash is large and is decoded at every start. So it is as wide as most phones, which then need not
# scale it, and is stored with a palette and without row filters, which takes a quarter of the time.
asset_output(splash brand/splash.png)
add_custom_command(
    OUTPUT ${splash}
    COMMAND ${RSVG_CONVERT} --width 1080 ${here}/splash.svg | ${PNGTOPNM} > ${splash}.ppm
    COMMAND ${PNMCOLORMAP} -quiet -meanpixel -splitspread 256 ${splash}.ppm > ${splash}.palette
    COMMAND ${PNMREMAP} -quiet -mapfile ${splash}.palette ${splash}.ppm | ${PNMTOPNG} -nofilter > ${splash}
    DEPENDS ${here}/splash.svg ${here}/icon.svg
    COMMENT "Rendering brand/splash.png"
    VERBATIM)
embed_file(${splash} brand/splash.png)
