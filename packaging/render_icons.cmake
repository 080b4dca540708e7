# The SVG goes into the hicolor theme as it is; desktops that want bitmaps get PNGs rendered
# from it, so the sizes never drift from the drawing. At 16 and 24 pixels its details would
# blur into a letter: those two come from the simplified small drawing.
foreach(svg IN ITEMS "${STRELA_ICON_SVG}" "${STRELA_SMALL_ICON_SVG}")
    if(NOT EXISTS "${svg}")
        message(FATAL_ERROR "No icon at ${svg}")
    endif()
endforeach()
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES "${STRELA_ICON_SVG}" DESTINATION ${hicolor}/scalable/apps
        RENAME ${STRELA_APP_ID}.svg)

set(pngs)
foreach(size IN LISTS STRELA_ICON_SIZES)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${STRELA_APP_ID}.png)
    set(svg "${STRELA_ICON_SVG}")
    if(size LESS_EQUAL 24)
        set(svg "${STRELA_SMALL_ICON_SVG}")
    endif()
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory icons/${size}x${size}
        COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --keep-aspect-ratio
                --output=${png} "${svg}"
        DEPENDS "${svg}"
        COMMENT "Rendering the ${size}x${size} icon"
        VERBATIM)
    install(FILES ${png} DESTINATION ${hicolor}/${size}x${size}/apps)
    list(APPEND pngs ${png})
endforeach()
add_custom_target(strela_icons ALL DEPENDS ${pngs})
