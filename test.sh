#!/usr/bin/env bash
# Installs what is missing, checks the sources, builds both presets and runs every test under the
# sanitizers. Arguments go to CTest: ./test.sh -R Calculator
# With --long first, the random tests run in full: a million events of the monkey, and 200 kills.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

if [[ ${1:-} == --long ]]; then
    export TINDREL_LONG_RUN=1
    set -- --timeout 14400 "${@:2}"
fi

install_packages test
scripts/format.sh --check
scripts/check-includes.sh
build release
build sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
