#!/usr/bin/env bash
# Installs what is missing to build and play, builds the game and starts it: a window when there is
# a display, headless otherwise. Extra arguments go to the game (see `gleamwhirl --help`); relative
# paths in them are taken from the directory this script was started in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/install-deps.sh" --play
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGW_BUILD_TESTS=OFF \
  -DGW_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/release" -j "$(nproc)" --target gleamwhirl
exec "$root/build/release/app/gleamwhirl" "$@"
