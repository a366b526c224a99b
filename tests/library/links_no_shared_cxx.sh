#!/usr/bin/env bash
# A batch run starts quickly only when the dynamic linker has no shared C++ run-time library to map and relocate, so
# none of the given files may depend on one.
set -euo pipefail
for file in "$@"; do
    libraries=$(ldd "$file")
    if grep -E 'libstdc\+\+|libgcc_s' <<<"$libraries"; then
        echo "$file depends on a shared C++ run-time library" >&2
        exit 1
    fi
done
