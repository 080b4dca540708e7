# The SVG goes into the hicolor theme as it is; desktops that want bitmaps get PNGs rendered
# from it, so the sizes never drift from the drawing.
if(NOT EXISTS "${STRELA_ICON_SVG}")
    message(FATAL_ERROR "No icon at ${STRELA_ICON_SVG}")
endif()
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES "${STRELA_ICON_SVG}" DESTINATION ${hicolor}/scalable/apps
        RENAME ${STRELA_APP_ID}.svg)

set(pngs)
foreach(size IN LISTS STRELA_ICON_SIZES)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${STRELA_APP_ID}.png)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory icons/${size}x${size}
        COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --keep-aspect-ratio
                --output=${png} "${STRELA_ICON_SVG}"
        DEPENDS "${STRELA_ICON_SVG}"
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
    install(FILES ${png} DESTINATION ${hicolor}/${size}x${size}/apps)
    list(APPEND pngs ${png})
endforeach()
add_custom_target(strela_icons ALL DEPENDS ${pngs})
