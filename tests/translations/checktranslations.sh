#!/usr/bin/env bash
# Checks that every translation is current and complete: lupdate, run over the sources as
# `make translations` runs it, warns about nothing and changes nothing in the committed .ts files
# (no text new, changed or gone), no entry is obsolete, and lrelease reports no unfinished entry.
#
# The file of the source language (brevanto_<source language>.ts) is complete in its own way: a
# text written in that language stays untranslated there, so the program shows it as written,
# and every other text (the error messages, written in English) has a finished translation.
#
# usage: checktranslations.sh <lupdate> <lrelease> "<lupdate options>" <source language>
#                             <sources folder> <ts files...>
set -uo pipefail
lupdate=$1
lrelease=$2
read -r -a options <<<"$3"
source_language=$4
sources=$5
shift 5
[ $# -gt 0 ] || { echo "no translation files given"; exit 1; }
here=$(dirname "$0")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "$1: $2"
  failed=1
}

for ts in "$@"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  # lupdate reports its progress on stdout and what it cannot read in the sources on stderr.
  if ! "$lupdate" "${options[@]}" "$sources" -ts "$work/$name" >"$work/lupdate.log" 2>"$work/lupdate.err"; then
    fail "$name" "lupdate failed"
    cat "$work/lupdate.log" "$work/lupdate.err"
    continue
  fi
  if [ -s "$work/lupdate.err" ]; then
    fail "$name" "lupdate warns about the sources"
    cat "$work/lupdate.err"
  fi
  if ! diff -u "$ts" "$work/$name" >"$work/diff.log"; then
    fail "$name" "not current with the sources; run 'make translations' and translate what is new"
    head -60 "$work/diff.log"
  fi
  if grep -qE 'type="(obsolete|vanished)"' "$ts"; then
    fail "$name" "holds obsolete entries"
  fi

  own_language=0
  [ "$name" = "brevanto_$source_language.ts" ] && own_language=1
  if [ "$own_language" -eq 1 ] && ! perl "$here/sourcelanguagefile.pl" "$ts" >"$work/own.log"; then
    fail "$name" "translates what it must not, or leaves untranslated what it must translate"
    cat "$work/own.log"
  fi

  if ! "$lrelease" "$ts" -qm "$work/${name%.ts}.qm" >"$work/lrelease.log" 2>&1; then
    fail "$name" "lrelease failed"
  fi
  cat "$work/lrelease.log"
  generated=$(grep -oE 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and [0-9]+ unfinished\)' "$work/lrelease.log")
  if [ -z "$generated" ]; then
    fail "$name" "lrelease reported no translations"
  elif ! grep -qE 'and 0 unfinished\)' <<<"$generated"; then
    fail "$name" "lrelease reports unfinished entries"
  fi
  # The source language's file leaves its own texts untranslated on purpose; the check above
  # has judged each of them.
  if [ "$own_language" -eq 0 ] && grep -qE 'Ignored [0-9]+ untranslated' "$work/lrelease.log"; then
    fail "$name" "lrelease ignored untranslated entries"
  fi
done
exit $failed
