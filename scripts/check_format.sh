#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format 14 (Debian's
# clang-format-14, installed by scripts/setup.sh) makes of it under the repository's
# .clang-format. To mend: clang-format-14 -i FILE...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

formatter=clang-format-14
if ! command -v "$formatter" >/dev/null 2>&1; then
    echo "check_format: $formatter is missing (bash scripts/setup.sh installs it)" >&2
    exit 1
fi

# The files git tracks or would track; a tree without git (an unpacked archive) checks every
# source folder.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t files < <(find src tests tools bench -name '*.cpp' -o -name '*.h' | sort)
fi
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
if ! "$formatter" --dry-run --Werror "${files[@]}" 2>"$report"; then
    grep -E '^[^ ].*: error' "$report" | sed -E 's/:[0-9]+:[0-9]+: error:.*//' | sort -u |
        sed 's/^/not formatted: /' >&2
    echo "check_format: run $formatter -i on the files above" >&2
    exit 1
fi
echo "check_format: ${#files[@]} files match .clang-format"
