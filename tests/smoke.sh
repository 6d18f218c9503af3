#!/usr/bin/env bash
# Plays the real program in a real window: xvfb-run tests/smoke.sh build/play/bin
set -euo pipefail

bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

fail() {
  tail -n 20 "$work"/*.log >&2
  echo "smoke: $*" >&2
  exit 1
}

# await WHAT COMMAND...
await() {
  for _ in $(seq 600); do
    "${@:2}" &>/dev/null && return
    sleep 0.1
  done
  fail "waited a minute for $1"
}

# start NAME [ARG...]: with a data folder and a log of that name.
start() {
  log=$work/$1.log
  "$bin/bannerhold" --data-dir "$work/$1" "${@:2}" &>"$log" &
  game=$!
  await "the window" xdotool search --onlyvisible --name Bannerhold
  window=$(xdotool search --onlyvisible --name Bannerhold)
}

# click NODE: where the driver's tree has it. That is in half pixels, and counts from the bottom.
click() {
  local x y
  read -r x y < <(sed -n "s/^ *$1 (\([0-9]*\), \([0-9]*\)).*/\1 \2/p" "$work/tree") ||
    fail "the tree has no $1"
  xdotool windowfocus --sync "$window" \
    mousemove --window "$window" $((x / 2)) $(((1920 - y) / 2)) click 1 sleep 0.3
}

# A click that comes while the loading screen still fades is lost, so this is tried again.
open_hero_list() {
  click GameButton_heroes
  grep -q "Window 1202 opened" "$log"
}

quit() {
  kill "$game"
  wait "$game" || fail "the game ended with status $?"
  ! grep '^error' "$log" || fail "the game logged errors"
}

# As a newcomer starts it: with no arguments it must get as far as having an account.
start newcomer
await "an account" grep -qa msg.DHuman "$work/newcomer/sandbox.db-wal"
quit

# Against servers in another process, logging in with the mouse and the keyboard.
"$bin/bannerhold-sandbox" --game-port 0 --chat-port 0 --http-port 0 --database "$work/accounts.db" \
  &>"$work/servers.log" &
await "the servers" grep -q "Game on port" "$work/servers.log"
read -r game_port chat_port web < <(
  sed 's/Game on port \(.*\), chat on port \(.*\), web at \([^;]*\);.*/\1 \2 \3/' "$work/servers.log")
build='"GameConfig": {"HideSDKLogin": true, "TestPattern": true}'
echo "{$build}" >"$work/alone.json"
echo "{$build, \"Port\": $game_port, \"ChatPort\": $chat_port, \"HttpServer\": \"$web\"}" \
  >"$work/remote.json"
printf 'launch "%s"\nexpect Button_Login\nwait 1\ntree\n' "$work/alone.json" |
  "$bin/bannerhold-drive" - >"$work/tree" 2>/dev/null

start developer --config "$work/remote.json"
await "the login panel" grep -q handleOnLoadAssetFinished "$log"
click InputField_UserAccount
xdotool type warden
click InputField_Password
xdotool type drawbridge
click Button_Login
await "the home city" grep -q "ScreenHome=*OnOpen" "$log"
printf 'wait 1\ntree\n' | "$bin/bannerhold-drive" - >"$work/tree" 2>/dev/null
await "the hero list" open_hero_list
quit
grep -q warden "$work/developer/preferences.json" || fail "the typed account was not remembered"
echo "smoke: passed"
