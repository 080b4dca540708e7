#!/usr/bin/env bash
# Builds the browser version with emscripten in build-web/:
#   build-web/site/index.html   the page, one file with the calculator inside, which works
#                               opened from disk or from any static server
#   build-web/cli/strela-cli.js strela-cli for node: node build-web/cli/strela-cli.js --help
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${web_packages[@]}"

# Debian's em++ finds its own JavaScript tools through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
# WebAssembly has no x87 unit: the portable extended type gives the same bits. C++ errors
# carry the floating-point faults and the conversion error, so every file is built with them.
# strela-cli computes on one thread there: a page's worker threads need settings that a file
# opened from disk cannot have. WebAssembly has no 128-bit integers: the extended type's
# two-word form of them is faster there than the compiler's. Optimised for size: the page
# loads sooner, and a run is no slower.
emcmake cmake -S . -B build-web/wasm -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DSTRELA_EXTENDED=soft -DSTRELA_BUILD_GUI=OFF -DSTRELA_BUILD_TESTS=OFF \
    -DSTRELA_BUILD_BENCHMARKS=OFF -DSTRELA_CLI_THREADS=OFF \
    -DCMAKE_CXX_FLAGS="-fexceptions -DSTRELA_WIDE_INTEGER_TWO_WORDS" \
    "$@" >/dev/null
cmake --build build-web/wasm --parallel "$(nproc)" --target strela-site strela-cli

mkdir -p build-web/site build-web/cli
cp build-web/wasm/web/index.html build-web/site/index.html
{
    echo '#!/usr/bin/env node'
    cat build-web/wasm/cli/strela-cli.js
} >build-web/cli/strela-cli.js
chmod +x build-web/cli/strela-cli.js
echo "build-web/site/index.html: $(stat -c %s build-web/site/index.html) bytes"
