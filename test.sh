#!/usr/bin/env bash
# Installs what is missing, checks the sources, builds both presets and runs every test under the
# sanitizers. Arguments go to CTest: ./test.sh -R Calculator
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

install_packages test
scripts/format.sh --check
scripts/check-includes.sh
build release
build sanitize
ctest --preset sanitize --parallel "$(nproc)" "$@"
