#!/usr/bin/env bash
# Installs what is missing, builds from scratch and runs every test,
# once in the normal build and once with AddressSanitizer + UBSan.
set -euo pipefail
cd "$(dirname "$0")"
scripts/abhaengigkeiten.sh --test
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

rm -rf build build-asan
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset asan -j "$jobs"
