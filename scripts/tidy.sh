#!/usr/bin/env bash
# Runs clang-tidy (the Debian package of that name) over all that the release preset builds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

build release
run-clang-tidy -quiet -p build/release "$@"
