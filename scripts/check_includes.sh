#!/usr/bin/env bash
# Checks the includes between the folders of src/ against the README's table "Which folder may
# include which", and that only ui/ of the game folders includes the scene builders. Prints every
# include that breaks a rule and fails if there is one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

declare -A allowed
while IFS= read -r row; do
    folder="$(sed -E 's/^\| `([a-z_]+)\/` \|.*/\1/' <<<"$row")"
    # The second column: the folders it may include, each as `name/`.
    includes="$(cut -d'|' -f3 <<<"$row" | grep -oE '`[a-z_]+/`' | tr -d '`/' | tr '\n' ' ' || true)"
    allowed[$folder]="$folder $includes"
done < <(sed -n '/^### Which folder may include which/,/^### \|^## /p' README.md | grep -E '^\| `[a-z_]+/` \|')

if [ "${#allowed[@]}" -eq 0 ]; then
    echo "check_includes: the README has no table of includes" >&2
    exit 1
fi

broken=0
for dir in src/*/; do
    folder="$(basename "$dir")"
    if [ -z "${allowed[$folder]+set}" ]; then
        echo "src/$folder/: not in the README's table of includes" >&2
        broken=1
        continue
    fi
    while IFS=: read -r file line include; do
        target="$(sed -E 's/#include "([a-z_]+)\/.*/\1/' <<<"$include")"
        [ -d "src/$target" ] || continue
        if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
            echo "$file:$line: $folder/ may not include $target/ (${include#\#include })" >&2
            broken=1
        fi
        if [ "$folder" != ui ] && grep -qE '"ui/([a-z_]+_scene|[a-z_]+_builder|game_scenes)\.h"' <<<"$include"; then
            echo "$file:$line: only ui/ composes scenes (${include#\#include })" >&2
            broken=1
        fi
    done < <(grep -rnoE '#include "[a-z_]+/[^"]+"' "$dir" --include='*.h' --include='*.cpp' || true)
done
if [ "$broken" -ne 0 ]; then
    echo "check_includes: includes break the README's rules" >&2
    exit 1
fi
echo "check_includes: every include keeps to the README's rules"
