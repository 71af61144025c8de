#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build
cd build
TZ=UTC ctest --output-on-failure -j"$(nproc)"
