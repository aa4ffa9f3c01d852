#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks the installed copy:
# the files a desktop needs to open .qbt projects with it, that the program
# finds libtarnwick.so, its modules and its resources relative to itself, and that it
# starts from another folder (offscreen, fresh home folders) and ends cleanly.
# Usage: scripts/install-check.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/${1:?usage: install-check.sh BUILD_DIR}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "install check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/staged" >/dev/null
# Installed copies are moved about (packages, relocated prefixes): check the
# copy at a path other than the one it was installed to.
mv "$work/staged" "$work/prefix"
prefix="$work/prefix"

for f in bin/quillobant share/quillobant/Langue/Français.txt share/quillobant/Langue/English.txt \
         share/quillobant/LoremIpsum.txt share/applications/quillobant.desktop share/mime/packages/quillobant.xml; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -n "$(find "$prefix" -name 'libtarnwick.so' -print -quit)" ] || fail "libtarnwick.so is not installed"

desktop="$prefix/share/applications/quillobant.desktop"
grep -qx 'Exec=quillobant %f' "$desktop" || fail "the desktop entry does not pass the file (%f)"
grep -q '^MimeType=application/x-quillobant;' "$desktop" || fail "the desktop entry names no project type"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
grep -q 'pattern="\*.qbt"' "$prefix/share/mime/packages/quillobant.xml" || fail "no .qbt type"
if command -v update-mime-database >/dev/null; then
  grep -q '^application/x-quillobant:\*\.qbt$' "$prefix/share/mime/globs" ||
    fail "the MIME database of the prefix does not map .qbt"
fi

# libtarnwick.so comes from the prefix, found through the program's RUNPATH
# ($ORIGIN-relative, so the prefix can move).
runpath="$(readelf -d "$prefix/bin/quillobant" | sed -n 's/.*R\(UN\)\?PATH.*\[\(.*\)\]/\2/p')"
case "$runpath" in
  '$ORIGIN/'*) ;;
  *) fail "the installed program's RUNPATH is not relative to it: '$runpath'" ;;
esac
[ -e "$prefix/bin/${runpath#\$ORIGIN/}/libtarnwick.so" ] || fail "no libtarnwick.so in the RUNPATH folder $runpath"
# The listings are read whole before grep -q looks at them: grep -q ends at the
# first match, and under pipefail a writer still printing then dies of SIGPIPE,
# which failed the check at random on a loaded machine.
dynamic="$(readelf -d "$prefix/bin/quillobant")"
if grep -q 'NEEDED.*libtarnwick' <<<"$dynamic"; then
  loaded="$(ldd "$prefix/bin/quillobant")"
  grep -q "libtarnwick.so => $prefix/" <<<"$loaded" ||
    { echo "$loaded" >&2; fail "the installed program does not take libtarnwick.so from its prefix"; }
fi

# The libraries only a few commands need are opened from the modules beside
# libtarnwick.so on first use: each module is installed in the RUNPATH folder,
# and the program itself needs none of their libraries at start.
for m in magick raw tesseract sane hunspell qrencode archive; do
  [ -e "$prefix/bin/${runpath#\$ORIGIN/}/libquillobant_$m.so" ] || fail "the module libquillobant_$m.so is not installed"
done
if grep -Eq 'NEEDED.*(Magick|libraw|libsane|tesseract|hunspell|qrencode|libarchive)' <<<"$dynamic"; then
  echo "$dynamic" >&2
  fail "the installed program links a library that only its modules should load"
fi

# Start it from an unrelated folder, with fresh home folders and no override.
home="$work/home"
mkdir -p "$home/data" "$home/config" "$home/cache" "$home/run" "$work/elsewhere"
chmod 700 "$home/run"
out="$work/out.txt"
status=0
(
  cd "$work/elsewhere"
  env -u QB_PROGRAM_FOLDER HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen \
    QB_QUIT_AFTER_START=1 timeout 60 "$prefix/bin/quillobant"
) >"$out" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  cat "$out" >&2
  fail "the installed program ended with status $status"
fi
grep -qx "program folder: $prefix/share/quillobant" "$out" || { cat "$out" >&2; fail "resources not taken from the prefix"; }
[ -f "$home/config/Quillobant/Preference.txt" ] || [ -d "$home/data/Quillobant" ] ||
  fail "the program did not create its folders under the fresh home"
# The sample text the Lorem ipsum command inserts is read from the common
# app-data folder: the start puts the shipped copy there.
cmp -s "$prefix/share/quillobant/LoremIpsum.txt" "$home/data/Quillobant/LoremIpsum.txt" ||
  fail "the start did not put the sample text in the common app-data folder"
echo "install check: installed program started from $work/elsewhere and ended cleanly"
