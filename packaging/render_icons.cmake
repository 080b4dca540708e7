# The SVG goes into the hicolor theme as it is; desktops that want bitmaps get PNGs rendered
# from it. At 16 and 24 pixels its details would blur into a letter: those two come from the
# simplified small drawing.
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
    strela_render_icon(${png} "${svg}" ${size})
    install(FILES ${png} DESTINATION ${hicolor}/${size}x${size}/apps)
    list(APPEND pngs ${png})
endforeach()
add_custom_target(strela_icons ALL DEPENDS ${pngs})
