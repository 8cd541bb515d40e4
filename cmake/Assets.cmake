# The app's own read-only files. Each folder of assets/ names its files with the functions below; they
# end up in one archive inside the program, where "app:/<path>" finds them.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
foreach(tool pngtopnm pnmtopng pnmtojpeg pnmcolormap pnmremap)
    string(TOUPPER ${tool} variable)
    find_program(${variable} ${tool} REQUIRED)
endforeach()

set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets/files)
set(ASSET_ARCHIVE ${PROJECT_BINARY_DIR}/assets/assets.rcc)

# embed_file(<file> <path>): makes a source file, or the output of a custom command, "app:/<path>".
function(embed_file file path)
    cmake_path(ABSOLUTE_PATH file)
    set_property(GLOBAL APPEND PROPERTY EMBEDDED_FILES ${file})
    set_property(GLOBAL APPEND_STRING PROPERTY EMBEDDED_ENTRIES "<file alias=\"${path}\">${file}</file>\n")
endfunction()

# asset_output(<variable> <path>): where the build keeps the file that it makes for "app:/<path>".
function(asset_output variable path)
    cmake_path(GET path PARENT_PATH folder)
    file(MAKE_DIRECTORY ${ASSET_DIR}/${folder})
    set(${variable} ${ASSET_DIR}/${path} PARENT_SCOPE)
endfunction()

# embed_drawing(<svg> <path> [<rsvg-convert option>...]): renders a drawing, at the size that it states
# unless the options give another, as the PNG picture "app:/<path>". It is stored without row filters,
# which halves the time that a screen spends decoding it.
function(embed_drawing svg path)
    cmake_path(ABSOLUTE_PATH svg)
    asset_output(png ${path})
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${RSVG_CONVERT} ${ARGN} --output ${png}.filtered ${svg}
        COMMAND ${PNGTOPNM} -quiet -alpha ${png}.filtered > ${png}.alpha
        COMMAND ${PNGTOPNM} -quiet ${png}.filtered | ${PNMTOPNG} -nofilter -force -alpha ${png}.alpha > ${png}
        BYPRODUCTS ${png}.filtered ${png}.alpha
        DEPENDS ${svg}
        COMMENT "Rendering ${path}"
        VERBATIM)
    embed_file(${png} ${path})
endfunction()

# pack_embedded_files(): the target `assets`, which packs all that has been named into ASSET_ARCHIVE.
function(pack_embedded_files)
    get_property(files GLOBAL PROPERTY EMBEDDED_FILES)
    get_property(entries GLOBAL PROPERTY EMBEDDED_ENTRIES)
    set(index ${CMAKE_CURRENT_BINARY_DIR}/assets.qrc)
    file(CONFIGURE OUTPUT ${index} CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n")
    add_custom_command(
        OUTPUT ${ASSET_ARCHIVE}
        COMMAND Qt6::rcc --binary --no-compress --output ${ASSET_ARCHIVE} ${index}
        DEPENDS ${index} ${files}
        COMMENT "Packing the embedded files"
        VERBATIM)
    add_custom_target(assets ALL DEPENDS ${ASSET_ARCHIVE})
endfunction()
