#!/usr/bin/env bash
# How CTest runs a Windows test program (CMAKE_CROSSCOMPILING_EMULATOR): under Wine, with the test
# report written to a file and shown afterwards, because what the program writes to its standard
# output does not come through Wine to CTest; the exit status is the program's.
set -uo pipefail
report="$(mktemp --suffix=.txt)"
wine "$@" -o "$(winepath -w "$report" 2>/dev/null)",txt
status=$?
cat "$report"
rm -f "$report"
exit $status
