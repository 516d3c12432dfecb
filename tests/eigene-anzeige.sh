#!/usr/bin/env bash
# An X server of its own for each test program. Test programs that share a
# display cover each other's windows, which spoils screenshots, and take
# each other's input focus. Xvfb picks a free display itself, so programs
# started at the same moment never try the same one, and it does not reset
# between clients.
#
# Run: eigene-anzeige.sh program args...   runs the program on its own display.
# Sourced: eigener_xserver points DISPLAY at a new server, xserver_beenden ends it.

xserver_pid=""
eigener_xserver() {
  local fifo nr=""
  fifo=$(mktemp -u)
  mkfifo "$fifo" || { echo "no FIFO for the X server" >&2; return 1; }
  # Its output must not hold the caller's pipes open.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  xserver_pid=$!
  read -r -t 60 nr <"$fifo"
  rm -f "$fifo"
  if [ -z "$nr" ]; then
    echo "the X server did not start" >&2
    xserver_beenden
    return 1
  fi
  export DISPLAY=":$nr"
}

xserver_beenden() {
  if [ -n "$xserver_pid" ]; then
    kill "$xserver_pid" 2>/dev/null
    for _ in $(seq 50); do
      kill -0 "$xserver_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$xserver_pid" 2>/dev/null
    wait "$xserver_pid" 2>/dev/null
  fi
  xserver_pid=""
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  eigener_xserver || exit 1
  "$@"
  rc=$?
  xserver_beenden
  exit "$rc"
fi
