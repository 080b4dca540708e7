# Manual pages, installed gzipped as Debian expects. The command-line tool's page is made
# from its own --help and --version, so it cannot fall behind the options; the window
# program takes no arguments and has a short page written by hand.
set(man1 ${CMAKE_CURRENT_BINARY_DIR}/man1)

find_program(HELP2MAN help2man REQUIRED)
add_custom_command(
    OUTPUT ${man1}/strela-cli.1
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man1}
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
            ${HELP2MAN} --no-info --section=1
            "--name=calculate an overhead power-line span from the command line"
            --include=${CMAKE_CURRENT_SOURCE_DIR}/strela-cli.h2m
            --output=${man1}/strela-cli.1 $<TARGET_FILE:strela-cli>
    DEPENDS strela-cli ${CMAKE_CURRENT_SOURCE_DIR}/strela-cli.h2m
    COMMENT "Writing the strela-cli manual page from its --help"
    VERBATIM)
set(pages ${man1}/strela-cli.1)
if(STRELA_BUILD_GUI)
    configure_file(strela.1.in ${man1}/strela.1 @ONLY)
    list(APPEND pages ${man1}/strela.1)
endif()

set(gzipped)
foreach(page IN LISTS pages)
    # -n leaves out the name and time stamp, so the same page always gives the same bytes.
    add_custom_command(
        OUTPUT ${page}.gz
        COMMAND gzip -9 -n -k -f ${page}
        DEPENDS ${page}
        VERBATIM)
    list(APPEND gzipped ${page}.gz)
endforeach()
add_custom_target(strela_manual_pages ALL DEPENDS ${gzipped})
install(FILES ${gzipped} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
