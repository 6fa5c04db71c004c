#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Uses sudo when not run as root.
set -euo pipefail
pakete=(g++ cmake ninja-build qt6-base-dev qt6-translations-l10n fonts-dejavu-core libbenchmark-dev)
if [ "${1:-}" = "--test" ]; then
    # The print test renders the PDF back to a picture; the package tests build a .deb
    # (dpkg-shlibdeps, file) and validate its desktop entry and metainfo; the include check
    # is a Python script.
    pakete+=(poppler-utils dpkg-dev file desktop-file-utils appstream python3-minimal)
fi
fehlend=()
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
[ ${#fehlend[@]} -eq 0 ] && exit 0
echo "Installiere fehlende Pakete: ${fehlend[*]}"
als_root=()
[ "$(id -u)" -ne 0 ] && als_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${als_root[@]}" apt-get update -qq
"${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
