# The Debian 12 packages that building and running the programs need; python3 writes the facts
# of the forms for the code that shows them.
build_packages=(g++ cmake ninja-build python3 qt6-base-dev libqt6svg6 qt6-translations-l10n
    libcli11-dev nlohmann-json3-dev fonts-liberation help2man librsvg2-bin)
# What CPack needs to build the .deb and find its dependencies.
package_packages=(dpkg-dev file)
# What the tests, benchmarks and robustness checks need besides.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
    desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin "${package_packages[@]}"
    clang-14 libclang-rt-14-dev libgmp-dev libmpfr-dev valgrind xvfb openbox xdotool x11-utils locales
    python3 chromium poppler-utils
    g++-aarch64-linux-gnu qemu-user googletest
    at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi)
# The picture of the printed report in docs/ (scripts/report-picture.sh).
picture_packages=(imagemagick)
# The browser version: emscripten and node build it, Debian's python3 writes the page, the
# hosted build's icons are rendered from the SVG, and chromium drives it in its tests,
# WebKitGTK's driver under Xvfb too.
web_packages=(emscripten nodejs python3 cmake ninja-build libcli11-dev nlohmann-json3-dev
    librsvg2-bin)
web_test_packages=("${web_packages[@]}" chromium chromium-driver python3-selenium poppler-utils
    webkit2gtk-driver xvfb xauth)
