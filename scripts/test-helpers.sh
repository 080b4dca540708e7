# Sourced by the test scripts. Builds and test runs take every processor the script may use
# (nproc counts those of taskset too), unless told otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# phase NAME COMMAND... runs the command and then prints "phase NAME: N s", the seconds it
# took; a command that fails ends the script.
phase() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "phase $name: $((SECONDS - start)) s"
}

# Brings build/cli/strela-cli, the x87 build that the other builds are compared with, up to
# date in the test preset's tree. Two scripts may ask at once (scripts/test.sh runs the
# aarch64 and the browser tests beside each other), so they take turns.
native_strela_cli() {
    mkdir -p build
    flock build/.strela-cli.lock bash -c '
        [ -f build/CMakeCache.txt ] || cmake --preset test >/dev/null
        cmake --build --preset test --target strela-cli >/dev/null'
}
