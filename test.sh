#!/usr/bin/env bash
# Installs what is missing, builds from scratch and runs every test, once in the normal
# build and once with AddressSanitizer + UBSan. Its own build folders (build-test,
# build-test-asan), so the build run.sh uses is left alone.
set -euo pipefail
cd "$(dirname "$0")"
scripts/abhaengigkeiten.sh --test
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

rm -rf build-test build-test-asan
cmake --preset test
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs"

cmake --preset test-asan
cmake --build --preset test-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --preset test-asan -j "$jobs"
