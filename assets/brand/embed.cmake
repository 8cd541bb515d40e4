foreach(picture icon logo spinner splash)
    embed_drawing(${here}/${picture}.svg brand/${picture}.png)
endforeach()

# The splash shows the icon.
add_custom_command(OUTPUT ${ASSET_DIR}/brand/splash.png APPEND DEPENDS ${here}/icon.svg)
