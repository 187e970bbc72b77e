# shellcheck shell=bash
# What ./play and ./check share. They set `root` to the project's folder and then source this.
: "${root:?}"

say() { printf '==> %s\n' "$*" >&2; }

# Prints the packages in the named sections of packages.txt.
packages_in() {
    awk -v wanted=" $* " '
        /^\[/ { inside = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        inside && /^[a-z0-9]/ { print $1 }' "$root/packages.txt"
}

# Installs whatever is missing of the named sections.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian. If the build fails, install your system's equivalents of packages.txt."
        return
    fi

    local installed missing
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(packages_in "$@" | grep -vxF -e "$installed")
    ((${#missing[@]})) || return 0

    say "These packages are missing, and will be installed: ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "There is no sudo here. As root, run: apt-get install ${missing[*]}"
            return 1
        fi
        apt=(sudo "${apt[@]}")
    fi
    "${apt[@]}" update || say "Not every package list could be updated; going on with what there is."
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# Empties a build folder that a compiler other than the preset's made. CMake would find the change itself, but then
# forget the preset's settings along with the cache. The compiler that made the build is the one that CMake recorded.
forget_other_compilers_build() {
    local preset=$1 folder=$2 named found recorded
    [[ -e $folder ]] || return 0
    named=$(cmake -S "$root" --preset "$preset" -N | sed -n 's/^  CMAKE_CXX_COMPILER="\(.*\)"$/\1/p')
    found=$(command -v "$named") || return 0
    # A folder that holds no record of its compiler (a configure cut short) is begun afresh as well.
    recorded=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$folder"/CMakeFiles/*/CMakeCXXCompiler.cmake 2>/dev/null) ||
        recorded=
    [[ $recorded == "$found" ]] || rm -rf "$folder"
}

# Configures a preset, with any further arguments for CMake, and builds one of its targets.
build() {
    local preset=$1 target=$2
    shift 2
    forget_other_compilers_build "$preset" "$root/build/$preset"
    say "Building into build/$preset"
    cmake -S "$root" --preset "$preset" --log-level=WARNING "$@"
    cmake --build "$root/build/$preset" --target "$target" --parallel "$(job_count)"
}

# One job for each processor, as far as the memory allows a gigabyte for each. CMAKE_BUILD_PARALLEL_LEVEL overrides it.
job_count() {
    local processors gigabytes
    processors=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((processors < gigabytes ? processors : gigabytes))}"
}
