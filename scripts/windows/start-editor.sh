#!/usr/bin/env bash
# Run by test.sh inside xvfb-run: starts $APP/brevanto.exe under Wine on the workspace
# $BREVANTO_WORKSPACE (a Windows path), waits for its main window, takes a screenshot into $SHOT and
# closes the editor. Fails when the window with the script editor's title does not show in time.
set -euo pipefail
title="Brevanto - Редактор сценария"
# A Wine server left from the headless tests has no display: this run starts its own.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
(cd "$APP" && WINEPATH= BREVANTO_LANGUAGE=ru exec wine ./brevanto.exe "$BREVANTO_WORKSPACE") >/dev/null 2>&1 &
editor=$!
found=""
for _ in $(seq 180); do
  for id in $(xdotool search --name "Brevanto" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = "$title" ] && found=$id
  done
  [ -n "$found" ] && break
  kill -0 "$editor" 2>/dev/null || { echo "brevanto.exe ended before its window showed" >&2; exit 1; }
  sleep 1
done
if [ -z "$found" ]; then
  echo "no window titled \"$title\" within 180 s" >&2
  kill "$editor"
  exit 1
fi
sleep 3
import -window "$found" "$SHOT"
echo "brevanto.exe shows \"$title\" under Wine; screenshot: $SHOT"
kill "$editor"
wineserver -k
