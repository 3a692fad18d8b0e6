#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
# GW_SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer (what CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

sanitize="${GW_SANITIZE:-0}"
if [ "$sanitize" = 1 ]; then build=build/sanitize; type=Debug; else build=build/test; type=RelWithDebInfo; fi
jobs="$(nproc)"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DGW_SANITIZE="$([ "$sanitize" = 1 ] && echo ON || echo OFF)" >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"

# Benchmarks print their figures; they fail only when they cannot run.
if [ "${GW_SKIP_BENCH:-0}" != 1 ] && [ -d "$build/bench" ]; then
  for b in "$build"/bench/bench_*; do
    [ -x "$b" ] || continue
    "$b" --benchmark_min_time=0.05 2>&1 | grep -vE '^\*\*\*|^-+$' || exit 1
  done
fi
