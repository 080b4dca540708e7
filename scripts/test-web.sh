#!/usr/bin/env bash
# Builds the browser version and tests it: the page in headless chromium, in WebKitGTK under
# Xvfb and in headless Firefox, against the texts of the native strela-cli (of the test
# preset's tree build/), and strela-cli.js under node byte for byte against the native tool on
# 10,000 calculations.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/test-helpers.sh
scripts/install-packages.sh "${web_test_packages[@]}"
command -v npm >/dev/null || scripts/install-packages.sh npm
# The Firefox test's npm packages as tests/web/package-lock.json pins them, in build-web/node/,
# installed again only when the lock file has changed; none may download a browser.
firefox_test_packages() {
    local node=build-web/node
    if cmp -s tests/web/package-lock.json "$node/package-lock.json" &&
        [ -f "$node/node_modules/.package-lock.json" ]; then
        return
    fi
    mkdir -p "$node"
    cp tests/web/package.json tests/web/package-lock.json "$node/"
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$node" --ignore-scripts --no-audit --no-fund \
        --loglevel=error
}
phase web-firefox-packages firefox_test_packages
native_strela_cli
phase web-build scripts/build-web.sh
# The page's budget: the one file with the calculator, the report and the course's design
# method in it (about 366 KB, the calculator compressed) and room to grow.
size=$(stat -c %s build-web/site/index.html)
if [ "$size" -gt 716800 ]; then
    echo "build-web/site/index.html: $size bytes, more than 700 KB"
    exit 1
fi
# The page's modules and the hosted build's worker parse as scripts on their own.
script_syntax() {
    local script
    for script in web/script/*.js build-web/hosted/sw.js; do
        node --check "$script"
    done
}
phase web-script-syntax script_syntax
# Debian's python3-selenium belongs to Debian's own python3.
phase web-page /usr/bin/python3 tests/web/page_test.py build-web/site/index.html build/cli/strela-cli \
    build-web/hosted
phase web-phone /usr/bin/python3 tests/web/page_phone_test.py build-web/site/index.html \
    build/cli/strela-cli
phase web-accessibility /usr/bin/python3 tests/web/page_accessibility_test.py \
    build-web/site/index.html build/cli/strela-cli
# The page in WebKitGTK too, on a display of its own.
phase web-webkit xvfb-run -a /usr/bin/python3 tests/web/webkit_test.py build-web/site/index.html \
    build/cli/strela-cli
phase web-firefox env NODE_PATH=build-web/node/node_modules node tests/web/firefox_test.js \
    build-web/site/index.html build/cli/strela-cli
phase web-cli-compare /usr/bin/python3 tests/web/cli_compare.py build/cli/strela-cli \
    build-web/cli/strela-cli.js 10000 "$(nproc)"
