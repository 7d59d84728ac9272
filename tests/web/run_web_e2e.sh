#!/usr/bin/env bash
# The web page's end-to-end test: a whole game in headless Chromium.
#
#   run_web_e2e.sh PAGE_FOLDER PROGRAM SCREENSHOT_CHECK
#
# Skips (exit 77) where emscripten, which builds the page, or Chromium is
# missing; scripts/install-deps test installs both, and node with the npm
# packages of tests/web.
set -u
here=$(dirname "$(realpath "$0")")
if ! command -v emcc >/dev/null; then
  echo "emscripten is not installed: skipping the web page's test"
  exit 77
fi
if [[ ! -x ${ZARN_CHROMIUM:-/usr/bin/chromium} ]]; then
  echo "Chromium is not installed: skipping the web page's test"
  exit 77
fi
if [[ ! -f $1/index.html ]]; then
  echo "no web page in $1: make web builds it (make test does too)" >&2
  exit 1
fi
if [[ ! -d $here/node_modules/puppeteer-core ]]; then
  echo "puppeteer-core is missing: scripts/install-deps test installs it" >&2
  exit 1
fi
exec node "$here/play_test.mjs" "$@"
