# The Debian 12 packages that building, running and testing need.
build_packages=(g++ cmake ninja-build qt6-base-dev libqt6svg6 libcli11-dev nlohmann-json3-dev
    fonts-liberation)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
    clang-14 libclang-rt-14-dev valgrind)
