#!/usr/bin/env bash
# Takes the shipped order-entry example the way the README does: imports it, generates its data block's copybook and
# compiles a COBOL program that copies it. Usage: example_compiles.sh QVPAINT EXAMPLE
set -euo pipefail
qvpaint=$(realpath "$1")
example=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export HOME=$scratch QT_QPA_PLATFORM=offscreen

"$qvpaint" -I "$example" orders
"$qvpaint" -G orders.gs
cat >show.cbl <<'COBOL'
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SHOW.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       COPY "orders.CPB".
       01 SHOWN PIC 9(5).
       PROCEDURE DIVISION.
           MOVE LENGTH OF ORDERS-DATA-BLOCK TO SHOWN
           DISPLAY SHOWN
           STOP RUN.
COBOL
cobc -x show.cbl -o show
[[ $(./show) == 00023 ]] || { echo "The example's data block is not 23 bytes long" >&2; exit 1; }
