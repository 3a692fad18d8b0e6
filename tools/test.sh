#!/usr/bin/env bash
# Installs what is missing, builds everything, runs every test, then runs the benchmarks (which print
# their figures). GW_SANITIZE=1 builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (what CI does); the benchmarks then come from a separate optimised build so their figures mean something.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

jobs="$(nproc)"
if [ "${GW_SANITIZE:-0}" = 1 ]; then
  build=build/sanitize
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGW_SANITIZE=ON -DGW_BUILD_BENCH=OFF >/dev/null
else
  build=build/test
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_SANITIZE=OFF >/dev/null
fi
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"

[ "${GW_SKIP_BENCH:-0}" = 1 ] && exit 0
bench_build="$build"
if [ "${GW_SANITIZE:-0}" = 1 ]; then
  bench_build=build/bench
  cmake -S . -B "$bench_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGW_BUILD_TESTS=OFF >/dev/null
  cmake --build "$bench_build" -j "$jobs"
fi
for b in "$bench_build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.1
done
