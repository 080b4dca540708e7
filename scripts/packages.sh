# shellcheck shell=bash disable=SC2034 # the lists are read by the scripts that source this file
# The one list of the Debian 12 packages that the project needs, by purpose; each script
# installs the lists of what it does with scripts/install-packages.sh, which takes only what is
# missing.
#
# Building and running the programs (scripts/run.sh and every build): python3 writes the facts
# of the forms for the code that shows them, help2man the manual page, rsvg-convert the icons.
build_packages=(g++ cmake ninja-build python3 qt6-base-dev libqt6svg6 qt6-translations-l10n
    libcli11-dev nlohmann-json3-dev fonts-liberation help2man librsvg2-bin)
# What CPack needs to build the .deb and find its dependencies, and zip for strela-cli.exe's
# archive (scripts/package.sh).
package_packages=(dpkg-dev file zip)
# What the tests, benchmarks and robustness checks need besides (scripts/test.sh): GoogleTest
# and Google Benchmark, the desktop files' validators, clang and its sanitizers, GMP for the
# exact arithmetic the tests compare with, valgrind, a display with a window manager for the
# window, chromium to print the report, the aarch64 cross build and qemu to run it, and the
# accessibility bus on a session bus of its own, over which a test hears the window's
# announcements as a screen reader does.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
    desktop-file-utils appstream shared-mime-info xdg-utils libglib2.0-bin "${package_packages[@]}"
    clang-14 libclang-rt-14-dev libgmp-dev libmpfr-dev valgrind xvfb openbox xdotool x11-utils
    locales python3 chromium poppler-utils
    g++-aarch64-linux-gnu qemu-user googletest
    at-spi2-core dbus-daemon gir1.2-atspi-2.0 python3-gi)
# strela-cli.exe (scripts/test-windows.sh, scripts/package.sh): mingw-w64's g++ of POSIX
# threads cross-builds it, Wine runs it.
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64)
# The lint tests (scripts/lint.sh, ctest -L lint): the C++'s format, the shell scripts, the
# Python; git lists the project's own files.
lint_packages=(clang-format-14 shellcheck pyflakes3 git)
# The browser version (scripts/build-web.sh): emscripten and node build it, Debian's python3
# writes the page, the hosted build's icons are rendered from the SVG.
web_packages=(emscripten nodejs python3 cmake ninja-build libcli11-dev nlohmann-json3-dev
    librsvg2-bin)
# Its tests (scripts/test-web.sh): chromium drives the page through its driver, WebKitGTK's
# driver under Xvfb too (xauth for xvfb-run), in a window of WebKitGTK's web view alone that a
# test's Python opens through GObject's introspection, and firefox-esr is driven by npm's
# puppeteer-core (tests/web/package.json), which npm installs: the command comes with some
# builds of nodejs, and in Debian's as the package npm.
web_test_packages=("${web_packages[@]}" chromium chromium-driver python3-selenium poppler-utils
    webkit2gtk-driver gir1.2-webkit2-4.1 python3-gi xvfb xauth firefox-esr)
# The pictures in docs/ besides the programs: the window's on a display with a window manager
# (scripts/window-picture.sh), the printed report's by chromium (scripts/report-picture.sh).
picture_packages=(imagemagick xvfb openbox xdotool x11-utils python3 chromium poppler-utils)
