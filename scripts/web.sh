#!/usr/bin/env bash
# Builds the game as a web page: a folder of static files (index.html, index.js, index.wasm,
# index.data) in build-web/page/, or in the folder given as the first argument. Needs Debian's
# emscripten package (scripts/setup.sh installs it); downloads nothing.
#
#   bash scripts/web.sh                 # build into build-web/page/
#   python3 -m http.server -d build-web/page 8000    # then open http://localhost:8000/
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TESSELLIA_WEB_BUILD_DIR:-$root/build-web}"
if ! command -v emcmake >/dev/null 2>&1; then
  echo "web.sh: emscripten is not installed (Debian package emscripten; scripts/setup.sh installs it)" >&2
  exit 1
fi
# Debian's emscripten finds its JavaScript helpers (acorn) among Debian's Node.js modules; a
# Node.js from elsewhere does not look there by itself.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
launcher=(-DTESSELLIA_WEB_PCH=ON)
if command -v ccache >/dev/null 2>&1; then
  # Paths inside the checkout count as relative, so another clone of the same sources (a CI run)
  # finds the compiled files of the last one. Without the precompiled header: a file compiled
  # against it is never found again from a fresh clone (src/web/web.cmake).
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DTESSELLIA_WEB_PCH=OFF)
  export CCACHE_BASEDIR="$root"
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-time_macros,include_file_mtime,include_file_ctime}"
fi
generator=()
if command -v ninja >/dev/null 2>&1 && [ ! -f "$build/CMakeCache.txt" ]; then generator=(-G Ninja); fi
emcmake cmake -S "$root" -B "$build" "${generator[@]}" "${launcher[@]}" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build" --parallel "${TESSELLIA_WEB_JOBS:-$(nproc)}"
if [ $# -gt 0 ]; then
  mkdir -p "$1"
  cp "$build/page/index.html" "$build/page/index.js" "$build/page/index.wasm" "$build/page/index.data" "$1/"
fi
