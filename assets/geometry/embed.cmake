# The geometry calculator reads these drawings itself, so they keep to what graphics/svg/ understands.
# - A white sheet comes first: the screen scales a drawing by its width.
# - Only the shape's visible edges are black: the list's thumbnails show nothing else. An unseen black line,
#   a little longer than the shape, keeps it off the thumbnail's edges.
# - What the user enters is blue, what is worked out is orange, and letters are paths.
file(GLOB drawings CONFIGURE_DEPENDS RELATIVE ${here} ${here}/*.svg)
foreach(drawing IN LISTS drawings)
    embed_file(${here}/${drawing} svg/Geometry/${drawing})
endforeach()
