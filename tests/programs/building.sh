#!/usr/bin/env bash
# Checks which build folders ./play and ./check begin afresh: only one that another compiler made, or one that holds
# no record of its compiler; a folder that is not there yet is no fault.
#   building.sh SOURCE_FOLDER
set -euo pipefail
root=$1
# shellcheck source=tools/setup.sh
source "$root/tools/setup.sh"
folders=$(mktemp -d)
trap 'rm -rf "$folders"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# Makes a build folder whose record names that compiler, or holds no record when none is given.
made_by() {
    mkdir -p "$folders/$1/CMakeFiles/3.25.1"
    if (($# > 1)); then
        printf 'set(CMAKE_CXX_COMPILER "%s")\n' "$2" >"$folders/$1/CMakeFiles/3.25.1/CMakeCXXCompiler.cmake"
    fi
}

forget_other_compilers_build release "$folders/new"
[[ ! -e $folders/new ]] || fail "a folder that was not there has appeared"

made_by own "$(command -v g++)"
made_by other "$(command -v clang++)"
made_by cut
for folder in own other cut; do forget_other_compilers_build release "$folders/$folder"; done
[[ -d $folders/own ]] || fail "the release compiler's own build was thrown away"
[[ ! -e $folders/other ]] || fail "a build that clang++ made was kept for the release build"
[[ ! -e $folders/cut ]] || fail "a build with no record of its compiler was kept"

made_by other "$(command -v clang++)"
forget_other_compilers_build sanitize "$folders/other"
[[ -d $folders/other ]] || fail "the sanitize compiler's own build was thrown away"
