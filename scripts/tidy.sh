#!/usr/bin/env bash
# Runs clang-tidy (the Debian package of that name) over the sources that the release preset builds, but
# not over what the build generates. Arguments go to run-clang-tidy: scripts/tidy.sh -fix
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

build release
folders='(app|bench|calculator|dimensioning|graphics|instruments|platform|runtime|shell|widgets)'
run-clang-tidy -quiet -p build/release -header-filter "^$PWD/$folders/" "$@" "^$PWD/$folders/"
