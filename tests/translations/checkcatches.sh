#!/usr/bin/env bash
# The translation check catches what it is there for: each case gives it a small source folder
# and a .ts file, and expects it to pass or to fail naming the fault.
#
# usage: checkcatches.sh <checktranslations.sh> <lupdate> <lrelease> "<lupdate options>"
set -uo pipefail
check=$1
lupdate=$2
lrelease=$3
options=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/src"
cat >"$work/src/window.cpp" <<'SRC'
#include <QObject>
class Window : public QObject {
    Q_OBJECT
    void build() { tr("Да"); tr("Отмена"); }
};
SRC

# A .ts file for the sources above with the given message entries.
ts() {
  printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="en_US">\n<context>\n    <name>Window</name>\n%s</context>\n</TS>\n' "$1" >"$work/brevanto_en.ts"
}
message() { # source, translation element
  printf '    <message>\n        <source>%s</source>\n        %s\n    </message>\n' "$1" "$2"
}

failures=0
expect() { # expected status (0 pass, 1 fail), expected text in the output, case name
  local output status
  output=$("$check" "$lupdate" "$lrelease" "$options" "$work/src" "$work/brevanto_en.ts" 2>&1)
  status=$?
  if [ "$status" -ne "$1" ] || ! grep -q "$2" <<<"$output"; then
    echo "FAIL $3: status $status, expected $1 with \"$2\""
    echo "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "PASS $3"
  fi
}

# lupdate writes the file in its own layout; the current, complete file is what it writes.
ts "$(message 'Да' '<translation>OK</translation>')$(message 'Отмена' '<translation>Cancel</translation>')"
"$lupdate" $options "$work/src" -ts "$work/brevanto_en.ts" >/dev/null 2>&1
expect 0 "0 unfinished" "current and complete"

cp "$work/brevanto_en.ts" "$work/complete.ts"
sed -i 's|<translation>Cancel</translation>|<translation type="unfinished"></translation>|' "$work/brevanto_en.ts"
expect 1 "unfinished" "an unfinished entry"

cp "$work/complete.ts" "$work/brevanto_en.ts"
sed -i 's|<source>Отмена</source>|<source>Отменить</source>|' "$work/brevanto_en.ts"
expect 1 "not current" "a source text changed in the code"

cp "$work/complete.ts" "$work/brevanto_en.ts"
sed -i 's|<translation>Cancel</translation>|<translation type="vanished">Cancel</translation>|' "$work/brevanto_en.ts"
expect 1 "obsolete" "an obsolete entry"

cp "$work/complete.ts" "$work/brevanto_en.ts"
printf '#include <QObject>\nclass Window : public QObject {\n    void build() { tr("Да"); tr("Отмена"); }\n};\n' >"$work/src/window.cpp"
expect 1 "warns" "tr() in a class without Q_OBJECT"

exit $((failures > 0))
