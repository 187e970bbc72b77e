#!/usr/bin/env bash
# Runs a Java test's main class on fresh saves, under the JVM's own checks of the bridge. Those only print warnings.
#   java.sh JAVA LIBRARY_FOLDER CLASS_PATH CLASS
set -euo pipefail
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$1" -Xcheck:jni -Djava.library.path="$2" -cp "$3" "$4" "$saves" 2>&1 | tee "$saves/log"
! grep -E 'WARNING|FATAL|missing:' "$saves/log"
