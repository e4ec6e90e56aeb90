# Shared by ./play and ./check; sourced from the project's root.

step() { printf '\033[1m== %s\033[0m\n' "$*" >&2; }

# install_packages SECTION...: installs what those sections of packages.txt list and the machine lacks.
install_packages() {
    local wanted missing sudo=()
    wanted=$(awk -v sections=" $* " '
        /^\[/ { chosen = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
        chosen && /^[a-z]/ { print $1 }' tools/setup/packages.txt | sort -u)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: please install the equivalents of tools/setup/packages.txt yourself." >&2
        return
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u))
    [ -n "$missing" ] || return 0
    step "Installing:" $missing
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "These packages are missing, and sudo is not installed. As root, run:" >&2
            echo "    apt-get update && apt-get install --no-install-recommends" $missing >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}
