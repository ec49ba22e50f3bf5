#!/usr/bin/env bash
# Checks the includes between the folders of src/ against the README's table "Which folder may
# include which", and that only ui/ of the game folders includes the scene builders. Prints every
# include that breaks a rule and fails if there is one.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# The table's rows: "| `folder/` | `a/`, `b/` | why |" -> "folder a b".
rules="$(sed -n '/^### Which folder may include which/,/^##/p' README.md |
    awk -F'|' '/^\| `[a-z_]+\/` \|/ {
        folder = $2; gsub(/[ `\/]/, "", folder)
        allowed = $3; gsub(/[`\/,]/, " ", allowed)
        print folder, allowed }')"
if [ -z "$rules" ]; then
    echo "check_includes: the README has no table of includes" >&2
    exit 1
fi

# Every include of a game folder by a file of src/: "file:line:target/rest".
grep -rnoE '#include "[a-z_]+/[^"]+"' src --include='*.h' --include='*.cpp' |
    sed -E 's/#include "//; s/"$//' |
    awk -v rules="$rules" -v folders="$(cd src && ls -d */ | tr -d '/' | tr '\n' ' ')" '
        BEGIN {
            n = split(rules, lines, "\n")
            for (i = 1; i <= n; i++) {
                m = split(lines[i], words, " ")
                known[words[1]] = 1
                for (j = 1; j <= m; j++) allowed[words[1], words[j]] = 1
            }
            split(folders, list, " ")
            for (i in list) folder[list[i]] = 1
        }
        {
            split($0, parts, ":")
            file = parts[1]; line = parts[2]; include = parts[3]
            split(file, path, "/"); from = path[2]
            split(include, target, "/"); to = target[1]
            if (!(from in known)) { missing[from] = 1; next }
            if (!(to in folder)) next
            if (!((from, to) in allowed)) {
                printf "%s:%s: %s/ may not include %s/ (\"%s\")\n", file, line, from, to, include
                broken = 1
            }
            if (from != "ui" && include ~ /^ui\/([a-z_]+_scene|[a-z_]+_builder|game_scenes)\.h$/) {
                printf "%s:%s: only ui/ composes scenes (\"%s\")\n", file, line, include
                broken = 1
            }
        }
        END {
            for (f in folder) if (!(f in known)) { printf "src/%s/: not in the README'"'"'s table of includes\n", f; broken = 1 }
            exit broken
        }' >&2 || {
    echo "check_includes: includes break the README's rules" >&2
    exit 1
}
echo "check_includes: every include keeps to the README's rules"
