#!/usr/bin/env bash
# Installs the game, starts it from elsewhere in a real window, and clicks from the consent dialog to the title screen,
# where it chooses German; then does the last again after a restart. Run it under an X server.
#   window.sh BUILD_FOLDER
set -euo pipefail
build=$1
home=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home/data SDL_AUDIODRIVER=dummy LANGUAGE=fr
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    echo "$*" >&2
    exit 1
}

# Prints where the node is, as the pointer counts, after those commands on a new game.
place_of() {
    printf 'start\nwait 1\n%b\ntree %s\n' "$2" "$1" | "$build/bin/playtest" --size 1280x720 | tail -n 1 |
        grep -o '"box":[^]]*' | head -n 1 | awk -F '[[,]' '{ printf "%d %d", $2 + $4 / 2, 720 - $3 - $5 / 2 }'
}

# Clicks on the places in turn, again and again, until the key holds the value.
click_until() {
    local key=$1 value=$2 place
    shift 2
    for _ in {1..200}; do
        echo "get $key" | "$build/bin/playtest" --save-dir "$XDG_DATA_HOME/pelmarin" | grep -q ":$value}" && return
        kill -0 "$game" || fail "the game has ended"
        for place in "$@"; do
            # shellcheck disable=SC2086
            xdotool mousemove --window "$window" $place click 1 sleep 0.3
        done
    done
    fail "$key never became $value"
}

start_game() {
    "$pelmarin" "$@" 2>>"$home/log" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^pelmarin$')
}

quit_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game did not quit cleanly: $(cat "$home/log")"
}

to_title='tap YinSiView/agree\nwait 2\nhost onSplashClose\nwait 5'
agree=$(place_of YinSiView/agree '')
bubble=$(place_of 'paopao/*#2' "$to_title")
german=$(place_of 'LanguageView/language#13' "$to_title\ntap paopao/*#2")

cmake --install "$build" --prefix "$home/installed" >/dev/null
test -s "$home/installed/share/applications/pelmarin.desktop"
test -s "$home/installed/share/icons/hicolor/256x256/apps/pelmarin.png"
pelmarin=$home/installed/bin/pelmarin
grep -qxF "Exec=\"$pelmarin\"" "$home/installed/share/applications/pelmarin.desktop" ||
    fail "the menu does not start the installed game"
cd /

# Prints what the game said as it refused to start with those arguments, and fails unless it exited with that code.
# Without a display the box that also tells the player returns at once.
refusal() {
    local code=$1 said status=0
    shift
    said=$(timeout 30 env -u DISPLAY "$pelmarin" "$@" 2>&1) || status=$?
    [[ $status == "$code" ]] || fail "$* ended with $status, not $code: $said"
    echo "$said"
}

for bad in --size=12 --language=xx --server=ftp://x --save-dir=/dev/null{,/below} --nonsense; do
    if message=$(timeout 30 env -u DISPLAY "$pelmarin" "$bad" 2>&1); then fail "$bad was accepted"; fi
    [[ $message == *"${bad%=*}"* ]] || fail "$bad was refused with: $message"
done

# Saves that cannot be kept are refused as a wrong --save-dir is, also where no folder was named.
cannot_save='--save-dir: the game could not save in that folder'
[[ $(refusal 105 --save-dir=/dev/null) == "$cannot_save"* ]] || fail "the named folder was refused otherwise"
: >"$home/file"
[[ $(XDG_DATA_HOME=$home/file refusal 105) == "$cannot_save"* ]] || fail "the usual folder was not checked"
mkdir -p "$home/unreadable/pelmarin/save.sqlite"
[[ $(XDG_DATA_HOME=$home/unreadable refusal 105) == *"/save.sqlite could not be read: Is a directory"* ]] ||
    fail "a saved game that cannot be read was not named"
[[ -d $home/unreadable/pelmarin/save.sqlite ]] || fail "the saved game that cannot be read was moved"

start_game
click_until language 9
click_until yinsi_agree true "$agree"
[[ $(refusal 1) == *"already running"* ]] || fail "a second copy was not refused"
click_until language 13 "$bubble" "$german"

quit_game

# Consent is kept, or no click would reach the title; and the option holds over the language that was chosen.
start_game --language ru
click_until language 8
click_until language 13 "$bubble" "$german"
quit_game
! grep -E 'missing:|cannot|http fail' "$home/log"
