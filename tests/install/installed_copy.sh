#!/usr/bin/env bash
# Installs the build into a directory of its own and runs the installed painter from elsewhere, with nothing in its
# environment that points at the build or the sources. Usage: installed_copy.sh BUILD_DIRECTORY SCREENSET
set -euo pipefail
build=$1
screenset=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in share/applications/quovant.desktop share/icons/hicolor/scalable/apps/quovant.svg share/quovant/qv.cfg; do
    [[ -s $prefix/$file ]] || { echo "The installation has no $file" >&2; exit 1; }
done
grep -qx 'Exec=qvpaint %f' "$prefix/share/applications/quovant.desktop"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix/share/applications/quovant.desktop"; fi

mkdir "$scratch/work" "$scratch/home"
cd "$scratch/work"
cp "$screenset" input.gs
run() { env -i HOME="$scratch/home" PATH=/usr/bin:/bin "$prefix/bin/qvpaint" "$@"; }

run -s input.gs saved
[[ -s saved.gs ]] || { echo "The installed painter saved nothing" >&2; exit 1; }
run -s saved.gs again
[[ -s again.gs ]] || { echo "The installed painter did not load what it saved" >&2; exit 1; }

# The report of a missing file is a text of the installed message sets, not the note that it could not be found.
if run -s absent.gs 2>report; then echo "A missing screenset was reported as saved" >&2; exit 1; fi
if ! grep -q 'absent\.gs' report || grep -qi 'NLS\|text of message' report; then cat report >&2; exit 1; fi
