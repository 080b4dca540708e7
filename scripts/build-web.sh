#!/usr/bin/env bash
# Builds the browser version with emscripten in build-web/:
#   build-web/site/index.html   the page, one file with the calculator inside, which works
#                               opened from disk or from any static server
#   build-web/hosted/           the hosted build for a web server: the page with its web app
#                               manifest, icons and service worker, installable and offline
#   build-web/cli/strela-cli.js strela-cli for node: node build-web/cli/strela-cli.js --help
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
scripts/install-packages.sh "${web_packages[@]}"

# The web preset: the portable extended type (WebAssembly has no x87 unit), C++ errors for
# the floating-point faults and the conversion error, strela-cli on one thread (a page's
# worker threads need settings that a file opened from disk cannot have), the extended
# type's two-word form of 128-bit integers (WebAssembly has none, and it is faster there
# than the compiler's), optimised for size (the page loads sooner, and a run is no slower).
# emcmake adds emscripten's toolchain; Debian's em++ finds its own JavaScript tools through
# NODE_PATH, which the preset sets.
emcmake cmake --preset web "$@" >/dev/null
cmake --build --preset web

mkdir -p build-web/site build-web/cli
cp build-web/wasm/web/index.html build-web/site/index.html
rm -rf build-web/hosted
cp -r build-web/wasm/web/hosted build-web/hosted
{
    echo '#!/usr/bin/env node'
    cat build-web/wasm/cli/strela-cli.js
} >build-web/cli/strela-cli.js
chmod +x build-web/cli/strela-cli.js
echo "build-web/site/index.html: $(stat -c %s build-web/site/index.html) bytes"
