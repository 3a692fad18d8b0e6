#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it: a window when there is a display,
# headless otherwise. Extra arguments go to the game (see `gleamwhirl --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGW_BUILD_TESTS=OFF -DGW_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target gleamwhirl
exec build/release/app/gleamwhirl "$@"
