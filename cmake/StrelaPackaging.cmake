# The Debian package, built by CPack from the install into the GNU directory layout.
# Included by the top-level CMakeLists.txt after every install rule.

# The package: strela_<version>_<arch>.deb, installed under /usr whatever
# CMAKE_INSTALL_PREFIX says, with its Depends taken from the shared libraries the programs
# actually link (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The strela developers")
set(CPACK_PACKAGE_CONTACT "The strela developers <strela@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://strela.example.org/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories the package creates are 0755 whatever the umask of the machine that builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the window loads at run time, which no linked library names: the SVG image plugin
# for its icon, Liberation Sans, its fallback font of the right width, and Qt's own Russian
# texts (a field's context menu).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The summary above is the synopsis line; this is the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "strela computes the mechanical state of the conductor in one span of an
overhead power line: from nine design quantities it finds the conductor's
loads and, for four design cases, the state equation, the tension, the sags
and the conductor length. Every number is computed in 80-bit x87 extended
arithmetic, so the results are reproducible to the last digit.
.
The package holds the desktop program strela, with its menu entry and icon,
and the command-line tool strela-cli.")

include(CPack)
