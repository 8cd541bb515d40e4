# Shared by run.sh and test.sh, which source it from the project's root.

# install_packages run|test: installs those of packages.txt that are missing, and nothing otherwise.
install_packages() {
    local last_line='$' package missing=() as_root=()
    [[ $1 == test ]] || last_line='/^\[tests\]/'
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done < <(sed -n "1,${last_line}p" packages.txt | grep '^[a-z]')
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-remove --no-install-recommends "${missing[@]}"
}

# build PRESET [OPTION...]: configures the first time, then builds what has changed.
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$@"
}
