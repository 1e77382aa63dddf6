#!/usr/bin/env bash
# Starts the game in a virtual X display, leaves it idle with a new zoo and prints the CPU it used over
# the measured seconds (all its threads, in % of one core) and its resident memory. Run after
# `make build`. Needs Xvfb (scripts/install-deps.sh installs it).
#
#   bench/idle_cpu.sh [seconds]        default 20; the first 5 s of start-up are not counted
#
# IDLE_DISPLAY picks the display number (default 91). The game's own choice of renderer applies;
# SDL_RENDER_DRIVER and SDL_AUDIODRIVER pass through (audio defaults to SDL's dummy driver, which mixes
# in real time as a sound card would).
set -euo pipefail

seconds="${1:-20}"
start_up_seconds=5
display=":${IDLE_DISPLAY:-91}"
game="$(cd "$(dirname "$0")/.." && pwd)/build/default/zoo"
[[ -x "$game" ]] || { echo "idle_cpu: no game at $game; run make build first" >&2; exit 1; }

home="$(mktemp -d)"  # the player's own settings and saves stay untouched
xvfb_pid=""
game_pid=""
finish() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$home"
}
trap finish EXIT

[[ -e "/tmp/.X${display#:}-lock" ]] && { echo "idle_cpu: display $display is taken; set IDLE_DISPLAY" >&2; exit 1; }
Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [[ -S "/tmp/.X11-unix/X${display#:}" ]] && break
  sleep 0.1
done
[[ -S "/tmp/.X11-unix/X${display#:}" ]] || { echo "idle_cpu: Xvfb did not start on $display" >&2; exit 1; }

DISPLAY="$display" HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$game" >"$home/game.log" 2>&1 &
game_pid=$!

# utime + stime of the whole process (every thread), in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
status_kb() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$game_pid/status"; }

sleep "$start_up_seconds"
kill -0 "$game_pid" 2>/dev/null || { echo "idle_cpu: the game ended early:" >&2; cat "$home/game.log" >&2; exit 1; }
before=$(cpu_ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(cpu_ticks)
end=$(date +%s.%N)
threads=$(ls "/proc/$game_pid/task" | wc -l)

awk -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v from="$start" -v to="$end" \
    -v rss="$(status_kb VmRSS)" -v hwm="$(status_kb VmHWM)" -v threads="$threads" 'BEGIN {
  wall = to - from
  printf "idle window, %.1f s: cpu %.1f %% of one core (%d threads)  VmRSS %.1f MiB  VmHWM %.1f MiB  target cpu <= 50 %%\n",
         wall, 100 * ticks / hz / wall, threads, rss / 1024, hwm / 1024
}'
