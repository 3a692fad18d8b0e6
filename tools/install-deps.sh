#!/usr/bin/env bash
# Installs the Debian 12 ("bookworm") packages the game needs, when they are missing.
#   bash tools/install-deps.sh          everything: the game, its tests, its benchmarks and fuzzing
#   bash tools/install-deps.sh --play   only what building and playing the game needs (tools/play.sh)
# Idempotent: prints nothing and touches nothing when all is already there.
set -euo pipefail

# Building and running the game.
play_packages=(
  build-essential g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev
  libsqlite3-dev libssl-dev libcurl4-openssl-dev zlib1g-dev
  libcpp-httplib-dev libpugixml-dev libprotobuf-dev nlohmann-json3-dev
  fonts-dejavu-core
)
# Only the tests, the benchmarks and the fuzz targets (Xvfb: the window benchmark's display).
test_packages=(
  git python3
  libgtest-dev libgmock-dev libbenchmark-dev
  protobuf-compiler
  clang-14 libclang-rt-14-dev
  xvfb
)

case "${1:-}" in
  --play) packages=("${play_packages[@]}") ;;
  "") packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [--play]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install packages" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
