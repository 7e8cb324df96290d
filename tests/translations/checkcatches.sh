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

# Two texts written in Russian, the source language, and an error message written in English.
mkdir "$work/src"
cat >"$work/src/window.cpp" <<'SRC'
#include <QObject>
class Window : public QObject {
    Q_OBJECT
    void build() { tr("Да"); tr("Отмена"); tr("Cannot open \"%1\""); }
};
SRC

# A .ts file brevanto_<code>.ts for the sources above with the given message entries.
ts() { # code, language, entries
  printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n<context>\n    <name>Window</name>\n%s</context>\n</TS>\n' "$2" "$3" >"$work/brevanto_$1.ts"
}
message() { # source, translation element
  printf '    <message>\n        <source>%s</source>\n        %s\n    </message>\n' "$1" "$2"
}
untranslated='<translation type="unfinished"></translation>'

failures=0
expect() { # language code, expected status (0 pass, 1 fail), expected text in the output, case name
  local output status
  output=$("$check" "$lupdate" "$lrelease" "$options" ru "$work/src" "$work/brevanto_$1.ts" 2>&1)
  status=$?
  if [ "$status" -ne "$2" ] || ! grep -q "$3" <<<"$output"; then
    echo "FAIL $4: status $status, expected $2 with \"$3\""
    echo "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  else
    echo "PASS $4"
  fi
}

# lupdate writes the file in its own layout; the current, complete file is what it writes.
ts en en_US "$(message 'Да' '<translation>OK</translation>')$(message 'Отмена' '<translation>Cancel</translation>')$(message 'Cannot open &quot;%1&quot;' '<translation>Cannot open &quot;%1&quot;</translation>')"
"$lupdate" $options "$work/src" -ts "$work/brevanto_en.ts" >/dev/null 2>&1
expect en 0 "0 unfinished" "current and complete"

cp "$work/brevanto_en.ts" "$work/en-complete.ts"
sed -i "s|<translation>Cancel</translation>|$untranslated|" "$work/brevanto_en.ts"
expect en 1 "unfinished" "an unfinished entry"

cp "$work/en-complete.ts" "$work/brevanto_en.ts"
sed -i 's|<source>Отмена</source>|<source>Отменить</source>|' "$work/brevanto_en.ts"
expect en 1 "not current" "a source text changed in the code"

cp "$work/en-complete.ts" "$work/brevanto_en.ts"
sed -i 's|<translation>Cancel</translation>|<translation type="vanished">Cancel</translation>|' "$work/brevanto_en.ts"
expect en 1 "obsolete" "an obsolete entry"

# The source language's own file: its Russian texts stay untranslated, the English one is
# translated.
ts ru ru_RU "$(message 'Да' "$untranslated")$(message 'Отмена' "$untranslated")$(message 'Cannot open &quot;%1&quot;' '<translation>Не удаётся открыть «%1»</translation>')"
"$lupdate" $options "$work/src" -ts "$work/brevanto_ru.ts" >/dev/null 2>&1
expect ru 0 "0 unfinished" "source language: current and complete"

cp "$work/brevanto_ru.ts" "$work/ru-complete.ts"
sed -i "s|<translation>Не удаётся открыть «%1»</translation>|$untranslated|" "$work/brevanto_ru.ts"
expect ru 1 "needs a finished Russian translation" "source language: an English text left untranslated"

cp "$work/ru-complete.ts" "$work/brevanto_ru.ts"
sed -i 's|<translation>Не удаётся открыть «%1»</translation>|<translation type="unfinished">Не удаётся открыть «%1»</translation>|' "$work/brevanto_ru.ts"
expect ru 1 "needs a finished Russian translation" "source language: an English text translated but unfinished"

cp "$work/ru-complete.ts" "$work/brevanto_ru.ts"
sed -i '0,/<translation type="unfinished"><\/translation>/s||<translation>Хорошо</translation>|' "$work/brevanto_ru.ts"
expect ru 1 "must stay untranslated" "source language: a Russian text translated"

cp "$work/ru-complete.ts" "$work/brevanto_ru.ts"
printf '#include <QObject>\nclass Window : public QObject {\n    Q_OBJECT\n    void build() { tr("Да"); tr("Отмена"); tr("Cannot open \\"%%1\\""); tr("File is empty"); }\n};\n' >"$work/src/window.cpp"
expect ru 1 "not current" "source language: a new English text in the code"

cp "$work/en-complete.ts" "$work/brevanto_en.ts"
printf '#include <QObject>\nclass Window : public QObject {\n    void build() { tr("Да"); tr("Отмена"); }\n};\n' >"$work/src/window.cpp"
expect en 1 "warns" "tr() in a class without Q_OBJECT"

exit $((failures > 0))
