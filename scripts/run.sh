#!/usr/bin/env bash
# Installs what is missing, builds Vernalix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_BUILD_TESTS=OFF -DVX_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec ./build/bin/Vernalix
