#!/usr/bin/env bash
# A batch run must not pay for loading Qt, so none of the given files may depend on it.
set -euo pipefail
for file in "$@"; do
    libraries=$(ldd "$file")
    if grep libQt <<<"$libraries"; then
        echo "$file depends on Qt" >&2
        exit 1
    fi
done
