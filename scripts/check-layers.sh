#!/usr/bin/env bash
# Checks the include rules of the layers (docs/ARCHITECTURE.md, "Layers"):
#  - platform/ includes nothing of the program;
#  - a record (document/<Record>.h, the constant headers object_kinds.h,
#    tool_modes.h and command_ids.h, document/*_codecs.*, core's records)
#    includes only platform/ and other records;
#  - a state header (*/state_*.h) includes only records and platform/;
#  - core/ includes only core/, platform/, records and state headers;
#  - below the windows, nothing includes the main window (ui/frm_SVG.h): only
#    the windows (frm_*) and the start-up and close modules of app/ do;
#  - outside the tests, the tool mode and its sub-mode are never compared with
#    a bare number: the names of document/tool_modes.h say which mode is meant.
# Prints each breach and the counts, and fails when there is one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

program_folders="core app document canvas ui text filters brushes vector tables pages pdf svg io browser batch metadata mail i18n templates"
record_re='^(platform/.*|document/[A-Z][A-Za-z]*\.h|document/(object_kinds|tool_modes|command_ids)\.h|document/[a-z_]*_codecs\.h|core/PreferencesFichier\.h|core/drawing_resources\.h)$'
state_re="${record_re%)\$}|canvas/CanvasGraphics\\.h)\$"

breaches=0
main_window_below=0
state_ui=0

# The quoted includes of a file, one a line.
includes() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"; }

breach() { echo "layers: $1"; breaches=$((breaches + 1)); }

sources() { for d in "$@"; do [ -d "$d" ] && find "$d" -type f \( -name '*.h' -o -name '*.cpp' \); done; return 0; }

for f in $(sources platform); do
    for inc in $(includes "$f"); do
        case "$inc" in platform/*) ;; *) breach "$f includes $inc (platform/ includes nothing of the program)";; esac
    done
done

for f in $(sources document core | grep -E '^(document/[A-Z][A-Za-z]*\.h|document/[a-z_]*_codecs\.(h|cpp)|core/PreferencesFichier\.h|core/drawing_resources\.h)$'); do
    for inc in $(includes "$f"); do
        [[ "$inc" =~ $record_re ]] || breach "$f includes $inc (a record includes only records and platform/)"
    done
done

for f in $(sources $program_folders | grep -E '/state_[a-z_]*\.h$'); do
    for inc in $(includes "$f"); do
        case "$inc" in ui/*) state_ui=$((state_ui + 1));; esac
        [[ "$inc" =~ $state_re ]] || breach "$f includes $inc (a state header includes only records and platform/)"
    done
done

for f in $(sources core); do
    for inc in $(includes "$f"); do
        [[ "$inc" =~ $state_re || "$inc" =~ ^core/ || "$inc" =~ /state_[a-z_]*\.h$ ]] ||
            breach "$f includes $inc (core/ includes only core/, records, state headers and platform/)"
    done
done

for f in $(sources $program_folders); do
    case "$f" in app/* | */frm_*) continue;; esac
    if grep -qx 'ui/frm_SVG.h' <<<"$(includes "$f")"; then
        main_window_below=$((main_window_below + 1))
        breach "$f includes ui/frm_SVG.h (below the windows, reach the main window through core/main_window.h)"
    fi
done

mode_word='([A-Za-z_]+::)*(ModeOutil|SousModeOutil|ModeOutilPrecedent)\b'
bare_mode="\\b${mode_word}[[:space:]]*(==|!=|<=|>=|<|>)[[:space:]]*-?[0-9]|[0-9][[:space:]]*(==|!=|<=|>=|<|>)[[:space:]]*${mode_word}"
existing=()
for d in $program_folders; do [ -d "$d" ] && existing+=("$d"); done
while IFS= read -r hit; do
    [ -n "$hit" ] && breach "$hit (compare the tool mode with the names of document/tool_modes.h)"
done < <(grep -rnE --include='*.cpp' --include='*.h' "$bare_mode" "${existing[@]}" || true)

echo "layers: main window header included below the windows: $main_window_below; ui/ headers included by state headers: $state_ui"
if [ "$breaches" -ne 0 ]; then
    echo "layers: $breaches breach(es)"
    exit 1
fi
