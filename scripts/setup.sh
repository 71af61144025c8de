#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), then
# configures and builds into the directory given as $1 (default: build).
# Extra arguments are passed to cmake's configure step.
#   scripts/setup.sh --with-clang [dir ...]  also installs clang and its
#   libFuzzer runtime, for the fuzz targets (-DMOPSEL_FUZZ=ON); the game and
#   its tests do not need them.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev libjpeg-dev zlib1g-dev
          libfreetype-dev fonts-dejavu-core googletest libgtest-dev libgmock-dev libbenchmark-dev
          xvfb libxtst-dev)
if [ "${1:-}" = "--with-clang" ]; then
  packages+=(clang libclang-rt-dev)
  shift
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
