#!/usr/bin/env bash
# Installs what is missing, builds and starts Quadrimundo.
set -euo pipefail
cd "$(dirname "$0")"
scripts/abhaengigkeiten.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target quadrimundo
exec ./build/quadrimundo
