#!/bin/bash
# Drives the program with random clicks, drags, keys and context menus on an X display for a
# bounded time, then closes it with Alt+F4 and measures how long it takes to exit.
#
#   scripts/randomrun.sh [-d DISPLAY] [-t SECONDS] [-s SEED] [-w WAIT] [-k KDEGLOBALS] BINARY
#
# -k copies a desktop settings file into the run's HOME (~/.config/kdeglobals), so the run can
# use a desktop's font and colours: run with QT_QPA_PLATFORMTHEME=kde KDE_SESSION_VERSION=5.
# The display must be running with a window manager (e.g. Xvfb :25 and openbox). The program
# runs with a HOME of its own holding a music folder and a few playlists; web pages and
# playlists handed to the desktop go to a stand-in that only records them. Dialogs that are
# not the program's own windows get only keys (Escape, Enter, Tab, Space, the access keys of
# Save and Discard), so no random click wanders through the file system.
# Exit status: 0 when the program exited within WAIT seconds of Alt+F4, 1 when it did not
# (its threads' stacks are then written beside the log), 2 for a usage error.
set -u

display=:25
seconds=300
seed=$RANDOM
wait=90
desktop=
while getopts "d:t:s:w:k:" option; do
    case $option in
        d) display=$OPTARG ;;
        t) seconds=$OPTARG ;;
        s) seed=$OPTARG ;;
        w) wait=$OPTARG ;;
        k) desktop=$(realpath "$OPTARG") ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] || { echo "usage: $0 [-d DISPLAY] [-t SECONDS] [-s SEED] [-w WAIT] [-k KDEGLOBALS] BINARY" >&2; exit 2; }
binary=$(realpath "$1")
export DISPLAY=$display
RANDOM=$seed

home=$(mktemp -d /tmp/randomrun.XXXXXX)
log=$home/run.log
mkdir -p "$home/Music/Album A" "$home/Music/Album B/Disc 1" "$home/Documents/Duvorode Lists" "$home/bin"
# MP3 files of different lengths: a frame header, then a hole up to the length.
n=0
for folder in "Music" "Music/Album A" "Music/Album B/Disc 1"; do
    for name in "First Light" "Blue Hour" "Harbour Song" "Glass Garden" "Evening Tide"; do
        n=$((n + 1))
        file="$home/$folder/$(printf '%02d' $n) $name.mp3"
        printf '\xff\xfb\x90\x64' >"$file"
        truncate -s $((3000000 + n * 77777)) "$file"
    done
done
for list in "Mix" "Road trip" "Quiet evening"; do
    find "$home/Music" -name '*.mp3' | shuf -n 6 --random-source=<(yes "$seed") | sed 's/$/\r/' \
        >"$home/Documents/Duvorode Lists/$list.m3u"
done
if [ -n "$desktop" ]; then
    mkdir -p "$home/.config"
    cp "$desktop" "$home/.config/kdeglobals"
fi
# The desktop's opener only records what it was asked to open.
printf '#!/bin/sh\necho "opened: $*" >>"%s"\n' "$log" >"$home/bin/xdg-open"
chmod +x "$home/bin/xdg-open"

cd "$home/Music" || exit 2
start_program() {
    HOME=$home PATH=$home/bin:$PATH "$binary" >>"$log" 2>&1 &
    pid=$!
    echo "pid $pid" >>"$log"
    sleep 3
}
start_program
echo "seed $seed, home $home" | tee -a "$log"

# The program's own windows by title; anything else is a dialog or another program's window.
own_window() {
    case "$1" in
        Duvorode | "Edit Playlist" | About*) return 0 ;;
        *) return 1 ;;
    esac
}
keys=(Tab Tab shift+Tab space Return Up Down Delete ctrl+z ctrl+shift+z ctrl+Up ctrl+Down alt+s alt+t
      Menu shift+F10 Escape F1 Home End Page_Down)
dialog_keys=(Escape Escape Return Tab space alt+d alt+s)

steps=0
restarts=0
end=$((SECONDS + seconds))
while [ $SECONDS -lt $end ]; do
    # Closed by a random click on Close: started again, so the run goes on.
    if ! kill -0 $pid 2>/dev/null; then
        wait $pid
        echo "closed during the run, status $?" >>"$log"
        restarts=$((restarts + 1))
        start_program
    fi
    steps=$((steps + 1))
    active=$(xdotool getactivewindow 2>/dev/null)
    name=$(xdotool getwindowname "$active" 2>/dev/null)
    if [ -z "$active" ] || ! own_window "$name"; then
        # Bring a window of the program forward now and then, or answer the dialog with a key.
        if [ $((RANDOM % 4)) -eq 0 ] || [ -z "$active" ]; then
            target=$(xdotool search --pid $pid --onlyvisible --name '^(Duvorode|Edit Playlist)$' 2>/dev/null | shuf -n 1)
            [ -n "$target" ] && xdotool windowactivate "$target" 2>/dev/null
        else
            key=${dialog_keys[RANDOM % ${#dialog_keys[@]}]}
            echo "dialog '$name': $key" >>"$log"
            xdotool key --clearmodifiers "$key" 2>/dev/null
        fi
        sleep 0.1
        continue
    fi
    read -r width height < <(xdotool getwindowgeometry "$active" 2>/dev/null | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
    [ -n "${width:-}" ] || continue
    x=$((RANDOM % width)); y=$((RANDOM % height))
    case $((RANDOM % 10)) in
        0 | 1 | 2 | 3) xdotool mousemove --window "$active" $x $y click 1 2>/dev/null ;;
        4) xdotool mousemove --window "$active" $x $y click --repeat 2 --delay 60 1 2>/dev/null ;;
        5) xdotool mousemove --window "$active" $x $y click 3 2>/dev/null ;;
        6)  # A drag from one place to another in the same window.
            x2=$((RANDOM % width)); y2=$((RANDOM % height))
            xdotool mousemove --window "$active" $x $y mousedown 1 sleep 0.1 \
                mousemove --window "$active" $(((x + x2) / 2)) $(((y + y2) / 2)) sleep 0.1 \
                mousemove --window "$active" $x2 $y2 sleep 0.1 mouseup 1 2>/dev/null ;;
        *) xdotool key --clearmodifiers "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null ;;
    esac
    sleep 0.0$((RANDOM % 10))
done
echo "$steps steps in $seconds s, $restarts closes by the run itself" | tee -a "$log"
kill -0 $pid 2>/dev/null || start_program

# Alt+F4 on the main window; questions about unsaved changes are answered with Discard.
main=$(xdotool search --pid $pid --name '^Duvorode$' 2>/dev/null | tail -1)
start=$(date +%s.%N)
xdotool windowactivate "$main" 2>/dev/null
xdotool key --clearmodifiers alt+F4
while kill -0 $pid 2>/dev/null; do
    elapsed=$(echo "$(date +%s.%N) - $start" | bc)
    if [ "$(echo "$elapsed > $wait" | bc)" = 1 ]; then
        echo "not ended $wait s after Alt+F4; windows:" | tee -a "$log"
        for window in $(xdotool search --pid $pid --onlyvisible --name '.*' 2>/dev/null); do
            echo "  $(xdotool getwindowname "$window")" | tee -a "$log"
        done
        gdb -p $pid -batch -ex "thread apply all bt" >"$home/stacks.txt" 2>&1
        echo "stacks in $home/stacks.txt" | tee -a "$log"
        kill -9 $pid
        exit 1
    fi
    active=$(xdotool getactivewindow 2>/dev/null)
    name=$(xdotool getwindowname "$active" 2>/dev/null)
    if [ -n "$active" ] && ! own_window "$name"; then
        echo "after Alt+F4, dialog '$name': Discard or Escape" >>"$log"
        xdotool key --clearmodifiers alt+d 2>/dev/null
        sleep 0.2
        kill -0 $pid 2>/dev/null && xdotool key --clearmodifiers Escape 2>/dev/null
    elif [ -n "$main" ] && whole=$(printf '%.0f' "$elapsed") && [ "$whole" -gt 0 ] && [ $((whole % 5)) -eq 0 ]; then
        # A question answered with Cancel keeps the window; close it again.
        xdotool windowactivate "$main" 2>/dev/null
        xdotool key --clearmodifiers alt+F4 2>/dev/null
    fi
    sleep 0.2
done
wait $pid
status=$?
elapsed=$(echo "$(date +%s.%N) - $start" | bc)
printf 'ended %.2f s after Alt+F4, status %d\n' "$elapsed" $status | tee -a "$log"
exit 0
