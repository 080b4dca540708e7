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
