# The ten alarm sounds of the countdown timer, synthesised from the tunes in synthesise.sh.
find_program(SOX sox REQUIRED)

foreach(number 01 02 03 04 05 06 07 08 09 10)
    set(path notification/sound/Alarm${number}.mp3)
    asset_output(mp3 ${path})
    add_custom_command(
        OUTPUT ${mp3}
        COMMAND ${CMAKE_COMMAND} -E env SOX=${SOX} bash ${here}/synthesise.sh ${number} ${mp3}
        DEPENDS ${here}/synthesise.sh
        COMMENT "Synthesising ${path}"
        VERBATIM)
    embed_file(${mp3} ${path})
endforeach()
