# The program's icon: one SVG drawing, rendered to the PNG sizes that a desktop or a browser
# wants, so that the sizes never drift from the drawing.
set(STRELA_ICON_SVG "${PROJECT_SOURCE_DIR}/ui/icons/strela.svg"
    CACHE FILEPATH "The program's icon, installed as it is and rendered to PNG sizes")
set(STRELA_SMALL_ICON_SVG "${PROJECT_SOURCE_DIR}/ui/icons/strela-small.svg"
    CACHE FILEPATH "The program's icon simplified for 16 and 24 pixels")
foreach(svg IN ITEMS "${STRELA_ICON_SVG}" "${STRELA_SMALL_ICON_SVG}")
    if(NOT EXISTS "${svg}")
        message(FATAL_ERROR "No icon at ${svg}")
    endif()
endforeach()

# strela_render_icon(PNG SVG SIZE [DRAWING]) renders the drawing to a square PNG of SIZE
# pixels. With DRAWING smaller than SIZE, the drawing is DRAWING pixels wide in the middle of
# a square of its own background colour (the fill of its first rect): a maskable icon, whose
# corners a launcher may cut away.
function(strela_render_icon png svg size)
    find_program(RSVG_CONVERT rsvg-convert REQUIRED)
    set(drawing ${size})
    set(margins)
    if(ARGC GREATER 3)
        set(drawing ${ARGV3})
        file(READ "${svg}" text)
        if(NOT text MATCHES "<rect [^>]*fill=\"(#[0-9a-fA-F]+)\"")
            message(FATAL_ERROR "${svg} has no background rect")
        endif()
        math(EXPR margin "(${size} - ${drawing}) / 2")
        set(margins --page-width=${size} --page-height=${size} --left=${margin} --top=${margin}
            --background-color=${CMAKE_MATCH_1})
    endif()
    get_filename_component(folder "${png}" DIRECTORY)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} --width=${drawing} --height=${drawing} --keep-aspect-ratio
                ${margins} --output=${png} "${svg}"
        DEPENDS "${svg}"
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
endfunction()
