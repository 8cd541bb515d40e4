#!/usr/bin/env bash
# Installs what is missing, builds Tindrel and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages run
build release

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    cat >&2 <<'TEXT'
Tindrel is built, but there is no display to show it on.
The simulated phone needs none:

    printf 'wait 3500\nshot home.png\n' | build/release/bin/tindrel-sim
TEXT
    exit 1
fi
exec build/release/bin/tindrel
