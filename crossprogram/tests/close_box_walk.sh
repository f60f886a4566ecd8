#!/usr/bin/env bash
# The close box of every windowed program of the suite, as a user clicks it:
# each program starts as Casehub starts it (on a copy of an example case,
# the hand-off file in its temporary folder, the case held by Casehub and
# marked for the programs Casehub starts after its exclusion test), under a
# real window manager on a laptop's 1366 x 768 screen. The test checks that
# its windows open within the screen, asks the window manager to close its
# main window (the largest of its windows) and waits for the process to
# end, with status 0; then it reads the case's marks back: no
# program-started mark stays, and the hold mark is Casehub's alone.
#
#   close_box_walk.sh BIN
#
# BIN holds the built programs; the example cases get their results first,
# as scripts/run-example lays them out, so that the presenters and the
# reporter open on results rather than on their refusals. It runs on the
# X display it is given (DISPLAY), which it leaves to a window manager of
# its own (openbox) for the walk; the cases go to a temporary folder of its
# own, removed at the end. One line per program; the status is 0 when every
# program passed.
set -uo pipefail
bin=${1:?bin folder}
root="$(cd "$(dirname "$0")/../.." && pwd)"
: "${DISPLAY:?an X display}"
for tool in openbox wmctrl xdotool xwininfo; do
    if ! command -v "$tool" >/dev/null; then
        echo "close walk: $tool is missing (scripts/setup installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d) || exit 1
wm_pid=""
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
done
if ! wmctrl -m >/dev/null 2>&1; then
    echo "close walk: the window manager did not start" >&2
    cat "$work/openbox.log" >&2
    exit 1
fi
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')

cases="$work/cases"
if ! env -u TMP -u TEMP "$root/scripts/run-example" "$bin" "$cases" >"$work/run-example.log" 2>&1; then
    echo "close walk: the example runs failed" >&2
    cat "$work/run-example.log" >&2
    exit 1
fi
# The frame whose members name their storeys, with its information file,
# for the reporter, which asks for both before its frame opens.
story="$cases/frame3-story"
mkdir -p "$story"
cp "$root"/examples/frame3-story/* "$story"/
for step in "6 Modesolve" "7 Stepsolve"; do
    read -r code solver <<<"$step"
    printf '%8d\n%-550s\n' "$code" "$story/frame3-story.ctl" >"$story/vardosys.xxx"
    if ! (cd "$story" && env TMP="$story" TEMP="$story" "$bin/$solver" >"$story/$solver.log" 2>&1); then
        echo "close walk: $solver did not finish on $story" >&2
        exit 1
    fi
done
rm -f "$cases"/vardosys.xxx "$cases"/*/vardosys.xxx
# The folder of an example case in the run folder.
case_folder() {
    if [ "$1" = frame3 ]; then echo "$cases"; else echo "$cases/$1"; fi
}

# Column `col` (1-based) of the "S_Cont" record of case control file $1.
mark() {
    awk -v col="$2" 'substr($0, 6, 6) == "S_Cont" { print "[" substr($0, col, 1) "]"; exit }' "$1"
}
# A case without the "S_Cont" record gets one, as Casehub's registry adds
# it when it opens the case: the record count goes up by one.
add_s_cont() {
    grep -q '^|| ||S_Cont||' "$1" && return
    awk 'NR == 1 { printf "%8d\n", $1 + 1; next } { print }' "$1" >"$1.new" &&
        printf '|| ||S_Cont||%-50s|| %-53s\n' S_Cont.ctl ------------------ >>"$1.new" && mv "$1.new" "$1"
}
# Sets column `col` of the "S_Cont" record of $1 to character $3.
set_mark() {
    awk -v col="$2" -v c="$3" 'substr($0, 6, 6) == "S_Cont" { $0 = substr($0, 1, col - 1) c substr($0, col + 1) } { print }' \
        "$1" >"$1.new" && mv "$1.new" "$1"
}
# The visible top-level windows of process $1: id, then width x height.
windows_of() {
    wmctrl -l -p | awk -v p="$1" '$3 == p { print $1 }' | while read -r id; do
        if xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then
            xwininfo -id "$id" | awk -v id="$id" '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4}
                /Width:/{w=$2} /Height:/{h=$2} END{print id, x, y, w, h}'
        fi
    done
}

#  program     case       mode  marked: started after Casehub's exclusion test
programs=(
    "Casehub    frame3     1     hub"
    "Dynsolve   frame3     7     yes"
    "Statsolve  pushover   3     yes"
    "Dynview    frame3     1     yes"
    "Statview   pushover   1     yes"
    "Modelwork  frame3     1     yes"
    "Reportgen  frame3-story 1   yes"
    "Shearmodel frame3     1     no"
    "Planemodel frame3     1     no"
    "Quakegen   -          -     no"
    "Specan     -          -     no"
    "Recconv    -          -     no"
    "Sinegen    -          -     no"
)

status=0
n=0
for entry in "${programs[@]}"; do
    read -r prog case_name mode marked <<<"$entry"
    n=$((n + 1))
    dir="$work/$n-$prog"
    mkdir -p "$dir"
    ctl=""
    if [ "$case_name" != - ]; then
        find "$(case_folder "$case_name")" -maxdepth 1 -type f -exec cp {} "$dir"/ \;
        ctl="$dir/$case_name.ctl"
        add_s_cont "$ctl"
        printf '%8d\n%-550s\n' "$mode" "$ctl" >"$dir/vardosys.xxx"
        if [ "$marked" != hub ]; then set_mark "$ctl" 3 '*'; fi   # Casehub holds the case
        if [ "$marked" = yes ]; then set_mark "$ctl" 66 '*'; fi   # and started the program
    fi
    fault=""
    started=$(date +%s.%N)
    (cd "$dir" && exec env -u QT_QPA_PLATFORM TMP="$dir" TEMP="$dir" LANG=ja_JP.UTF-8 LC_ALL= "$bin/$prog" >"$dir/out.log" 2>&1) &
    pid=$!
    # Its windows as they come up, then a moment for the rest of its start.
    for _ in $(seq 100); do
        [ -n "$(windows_of "$pid")" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    sleep 1
    shown=$(windows_of "$pid")
    if [ -z "$shown" ]; then
        fault="no window came up"
    else
        while read -r id x y w h; do
            if ((x < 0 || y < 0 || x + w > screen_w || y + h > screen_h)); then
                fault="${fault:+$fault; }window $id (${w}x$h at $x,$y) reaches out of the ${screen_w}x$screen_h screen"
            fi
        done <<<"$shown"
        main=$(awk '{ print $4 * $5, $1 }' <<<"$shown" | sort -n | tail -1 | cut -d' ' -f2)
        wmctrl -i -c "$main"
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    if kill -0 "$pid" 2>/dev/null; then
        left=$(windows_of "$pid" | awk '{ printf " %s (%sx%s)", $1, $4, $5 }')
        fault="${fault:+$fault; }the close request to its main window did not end it; windows:${left:- none}"
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    else
        wait "$pid"
        code=$?
        ((code == 0)) || fault="${fault:+$fault; }it ended with status $code"
    fi
    if [ -n "$ctl" ]; then
        hold=$(mark "$ctl" 3) start=$(mark "$ctl" 66)
        want_hold="[*]"
        [ "$marked" = hub ] && want_hold="[ ]"
        [ "$start" = "[ ]" ] || fault="${fault:+$fault; }the program-started mark stays $start"
        [ "$hold" = "$want_hold" ] || fault="${fault:+$fault; }the hold mark is $hold, not $want_hold"
    fi
    took=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
    if [ -n "$fault" ]; then
        echo "close walk: $prog FAILED ($took s): $fault"
        sed 's/^/    /' "$dir/out.log" | head -20
        status=1
    else
        echo "close walk: $prog closed ($took s)"
    fi
done
exit $status
