#!/bin/sh
# A demo stand-in for IT-тренинг «Layout»: says how it was started and, when VINTOR_DEMO_RECORD names a
# file, writes its working folder and arguments there, one a line.
if [ -n "$VINTOR_DEMO_RECORD" ]; then
  { printf '%s\n' "$PWD"; for argument in "$@"; do printf '%s\n' "$argument"; done; } > "$VINTOR_DEMO_RECORD"
fi
echo "Демонстрация: IT-тренинг «Layout» запущен(а) из $PWD с аргументами: $*"
