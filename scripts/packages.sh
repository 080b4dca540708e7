# The Debian 12 packages that building, running and testing need.
build_packages=(g++ cmake ninja-build qt6-base-dev libqt6svg6 libcli11-dev nlohmann-json3-dev
    fonts-liberation help2man librsvg2-bin)
# What CPack needs to build the .deb and find its dependencies.
package_packages=(dpkg-dev file)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
    desktop-file-utils appstream "${package_packages[@]}"
    clang-14 libclang-rt-14-dev valgrind locales)
# The browser version: emscripten and node build it, Debian's python3 writes the page, and
# chromium drives it in its tests.
web_packages=(emscripten nodejs python3 cmake ninja-build libcli11-dev nlohmann-json3-dev)
web_test_packages=("${web_packages[@]}" chromium chromium-driver python3-selenium)
