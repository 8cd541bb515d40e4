# The pictures of the registry (graphics/ImageAssets), each 256 x 256, as "app:/pictures/<file>":
#   drawn/       drawn by hand, one file for each picture
#   flags/       the flags of the languages, 60 x 40, framed by styles/country.svg
#   symbols.txt  all others: a template of styles/, filled with a colour and glyphs of the icon font

find_file(ICON_FONT_INDEX _variables.scss REQUIRED PATHS /usr/share/fonts-materialdesignicons-webfont/scss)
file(READ ${ICON_FONT_INDEX} icon_font_index)

set(colour_blue "#0c5fbb")
set(colour_green "#2f9e44")
set(colour_orange "#ee8208")
set(colour_red "#e5484d")
set(colour_steel "#5b6c85")
set(colour_violet "#7048c8")
set(colour_yellow "#ffc21a")

# embed_picture(<svg> <file>): renders a drawing as a PNG or a JPEG picture, as the file's name says.
function(embed_picture svg file)
    if(file MATCHES "\\.png$")
        embed_drawing(${svg} pictures/${file})
        return()
    endif()
    asset_output(jpeg pictures/${file})
    add_custom_command(
        OUTPUT ${jpeg}
        COMMAND ${RSVG_CONVERT} ${svg} | ${PNGTOPNM} | ${PNMTOJPEG} -quality=90 > ${jpeg}
        DEPENDS ${svg}
        COMMENT "Rendering pictures/${file}"
        VERBATIM)
    embed_file(${jpeg} pictures/${file})
endfunction()

# embed_styled_picture(<style> <file>): fills a template from the caller's variables. The filled copy is
# rewritten only when it differs, so a changed row of the table renders one picture.
function(embed_styled_picture style file)
    set(svg ${CMAKE_CURRENT_BINARY_DIR}/pictures/${file}.svg)
    configure_file(${here}/styles/${style}.svg ${svg} @ONLY)
    embed_picture(${svg} ${file})
endfunction()

# icon_character(<variable> <glyph>): the XML character reference of a glyph of the icon font.
function(icon_character variable glyph)
    if(NOT icon_font_index MATCHES "\"${glyph}\": ([0-9A-F]+)")
        message(FATAL_ERROR "The icon font has no glyph \"${glyph}\".")
    endif()
    set(${variable} "&#x${CMAKE_MATCH_1};" PARENT_SCOPE)
endfunction()

# embed_symbol(<file> <style> <colour> [<glyph> [<badge>]]): one row of symbols.txt.
function(embed_symbol file style colour)
    set(colour ${colour_${colour}})
    if(ARGC GREATER 3)
        icon_character(glyph ${ARGV3})
    endif()
    if(ARGC GREATER 4)
        icon_character(badge ${ARGV4})
    endif()
    embed_styled_picture(${style} ${file})
endfunction()

file(GLOB drawings CONFIGURE_DEPENDS ${here}/drawn/*.svg)
foreach(drawing IN LISTS drawings)
    cmake_path(GET drawing STEM name)
    if(name MATCHES "^(emptysignature|patternsample)$")
        embed_picture(${drawing} ${name}.jpg)
    else()
        embed_picture(${drawing} ${name}.png)
    endif()
endforeach()
embed_drawing(${here}/../brand/icon.svg pictures/karvoicon.png)
embed_drawing(${here}/../brand/logo.svg pictures/iconlogo.png --background-color=${colour_blue})

file(GLOB flags CONFIGURE_DEPENDS ${here}/flags/*.svg)
foreach(drawing IN LISTS flags)
    cmake_path(GET drawing STEM language)
    file(READ ${drawing} flag)
    embed_styled_picture(country flag_${language}.png)
endforeach()

file(STRINGS ${here}/symbols.txt rows REGEX "^[^#]")
foreach(row IN LISTS rows)
    separate_arguments(row)
    embed_symbol(${row})
endforeach()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${here}/symbols.txt ${flags})
