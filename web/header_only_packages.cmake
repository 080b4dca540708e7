# For the WebAssembly build and the cross build for Windows: CLI11 and nlohmann-json are
# header-only, but their headers sit in the build machine's /usr/include beside its own C
# library, which the WebAssembly or mingw-w64 compiler must never see. A folder with links to their two folders alone stands in for it, and
# find_package takes the two targets from its redirects folder before searching anywhere.
set(header_only_folder ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${header_only_folder})
foreach(package_and_header CLI11:CLI/CLI.hpp nlohmann_json:nlohmann/json.hpp)
    string(REPLACE ":" ";" package_and_header ${package_and_header})
    list(GET package_and_header 0 package)
    list(GET package_and_header 1 header)
    find_path(${package}_HEADERS ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    get_filename_component(folder ${header} DIRECTORY)
    file(CREATE_LINK ${${package}_HEADERS}/${folder} ${header_only_folder}/${folder} SYMBOLIC)
    string(TOLOWER ${package} lower)
    file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${lower}-config.cmake
         "if(NOT TARGET ${package}::${package})
    add_library(${package}::${package} INTERFACE IMPORTED)
    set_target_properties(${package}::${package} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES ${header_only_folder})
endif()\n")
    file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/${lower}-config-version.cmake
         "set(PACKAGE_VERSION_COMPATIBLE TRUE)\nset(PACKAGE_VERSION_EXACT FALSE)\n")
endforeach()
