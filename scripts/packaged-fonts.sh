#!/usr/bin/env bash
# Writes a fontconfig configuration that holds only the fonts of the font packages in
# scripts/packages.txt, as on a fresh machine, and prints its path. Usage: packaged-fonts.sh FOLDER
# The tests run under it (FONTCONFIG_FILE), so a window that needs a font the packages do not
# bring fails on every machine, not only on a fresh one.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$(mkdir -p "$1" && cd "$1" && pwd)"
conf="$out/fonts.conf"
dirs=()
while read -r pkg || [ -n "$pkg" ]; do
  pkg="${pkg%%#*}"
  pkg="${pkg//[[:space:]]/}"
  case "$pkg" in fonts-*) ;; *) continue ;; esac
  while read -r dir; do dirs+=("$dir"); done < <(dpkg -L "$pkg" | grep -Ei '\.(ttf|otf|ttc|pfb)$' | xargs -r -n1 dirname | sort -u)
done < "$here/packages.txt"
if [ ${#dirs[@]} -eq 0 ]; then
  echo "No font package of scripts/packages.txt is installed." >&2
  exit 1
fi
{
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
  echo '<fontconfig>'
  for dir in "${dirs[@]}"; do echo "  <dir>$dir</dir>"; done
  echo "  <cachedir>$out/fontconfig-cache</cachedir>"
  echo '</fontconfig>'
} > "$conf.tmp"
mv "$conf.tmp" "$conf"
echo "$conf"
