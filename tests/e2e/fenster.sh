# Window look-ups shared by the key-press tests; sourced, not run.

# Prints the id of the visible window whose title matches the regex $1,
# waiting up to 15 s for it.
fenster() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

sichtbar() {
  [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]
}
