#!/bin/sh
# Checks one installed file with the tool its format has; any remark is a
# failure, not only errors.
#   validate.sh desktop FILE | metainfo FILE | manual FILE [PROGRAM]
set -u
kind="$1"
file="$2"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
case "$kind" in
  desktop)
    desktop-file-validate "$file" >"$out" 2>&1 || { cat "$out"; exit 1; }
    ;;
  metainfo)
    # Remarks are lines "E:", "W:", "I:" or "P:" (pedantic) followed by the id.
    appstreamcli validate --no-net --pedantic --no-color "$file" >"$out" 2>&1 || { cat "$out"; exit 1; }
    grep -E '^[EWIP]: ' "$out" >/dev/null && { cat "$out"; exit 1; }
    : >"$out"
    ;;
  manual)
    MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$file" 2>"$out" >/dev/null || { cat "$out"; exit 1; }
    # Every option the program lists in --help is described in its page.
    if [ $# -ge 3 ]; then
      for option in $("$3" --help | grep -oE '^ +--[a-z-]+' | tr -d ' '); do
        pattern="$(printf '%s' "$option" | sed 's/-/\\\\-/g')"
        grep -q "^\.[BI]*R* *$pattern\b" "$file" || echo "$file does not describe $option" >>"$out"
      done
    fi
    ;;
  *)
    echo "usage: $0 desktop|metainfo|manual FILE [PROGRAM]" >&2
    exit 2
    ;;
esac
if [ -s "$out" ]; then
  cat "$out"
  exit 1
fi
exit 0
