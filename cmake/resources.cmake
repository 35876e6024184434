# What the app finds in ../share/vellinor, seen from its own directory: the rendered artwork and
# the shipped edition.
set(share ${PROJECT_BINARY_DIR}/share/vellinor)
file(MAKE_DIRECTORY ${share})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/edition ${share}/edition SYMBOLIC)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/art art/*.svg)
list(FILTER drawings EXCLUDE REGEX "^edition/")

# Drawings are sized in content units; four pixels to the unit is sharp on a 1170-pixel screen.
foreach(drawing IN LISTS drawings)
    cmake_path(REPLACE_EXTENSION drawing .png OUTPUT_VARIABLE picture)
    add_custom_command(
        OUTPUT ${share}/${picture}
        COMMAND ${RSVG_CONVERT} --zoom 4 --output ${share}/${picture} ${PROJECT_SOURCE_DIR}/art/${drawing}
        DEPENDS art/${drawing}
        COMMENT "Rendering ${picture}"
        VERBATIM)
    list(APPEND pictures ${share}/${picture})
endforeach()
add_custom_target(artwork ALL DEPENDS ${pictures})
