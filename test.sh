#!/usr/bin/env bash
# Installs what is missing, checks the sources, builds both presets and runs every test under the
# sanitizers. Arguments go to CTest: ./test.sh -R Calculator
# With --long first, the random tests run in full: a million events of the monkey, and 200 kills. The tests
# of what runs on worker threads (saving, encoding, snapshots, the projects' storage) then run once more,
# under the thread sanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

long=false
if [[ ${1:-} == --long ]]; then
    long=true
    export TINDREL_LONG_RUN=1
    set -- --timeout 14400 "${@:2}"
fi

install_packages test
scripts/format.sh --check
scripts/check-includes.sh
build release
build sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
if $long; then
    build threads
    ctest --preset threads --parallel "$(nproc)"
fi
