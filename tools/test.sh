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

bench_build="$build"
if [ "${GW_SANITIZE:-0}" = 1 ]; then
  bench_build=build/bench
  cmake -S . -B "$bench_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGW_BUILD_TESTS=OFF >/dev/null
  # Without the benchmarks only the automatic player and the data file it plays.
  cmake --build "$bench_build" -j "$jobs" $([ "${GW_SKIP_BENCH:-0}" = 1 ] && echo --target autoplay builtin_data)
fi

# Every shipped level must be clearable within its moves: the automatic player (optimised build) plays
# them all and prints the hardest ten and a summary; GW_AUTOPLAY_TABLE=1 prints every level.
if [ "${GW_SKIP_AUTOPLAY:-0}" != 1 ]; then
  echo "== autoplay of every shipped level"
  "$bench_build"/tools/autoplay/autoplay "$bench_build"/resources/Data.Root.bin --jobs "$(( jobs < 8 ? jobs : 8 ))" \
    $([ "${GW_AUTOPLAY_TABLE:-0}" = 1 ] && echo --table)
fi

[ "${GW_SKIP_BENCH:-0}" = 1 ] && exit 0
for b in "$bench_build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.1
done
