#!/usr/bin/env bash
# Installs what is missing, builds, writes the game's data (packs and levels)
# next to the program and starts the game. MOPSEL_BUILD_DIR picks another
# build directory (default: build).
set -euo pipefail
cd "$(dirname "$0")"
build_dir=${MOPSEL_BUILD_DIR:-build}
scripts/setup.sh "$build_dir"
"$build_dir"/mopsel_gen "$build_dir"/
exec "$build_dir"/mopsel "$@"
