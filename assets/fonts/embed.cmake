# The three faces come from the installed font packages; the repository holds no copy.
foreach(face RobotoCondensed-Regular RobotoCondensed-Bold NotoSans-Regular)
    find_file(FONT_${face} ${face}.ttf REQUIRED
        PATHS /usr/share/fonts/truetype
        PATH_SUFFIXES roboto/unhinted noto)
    embed_file(${FONT_${face}} fonts/${face}.ttf)
endforeach()
