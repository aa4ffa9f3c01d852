#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Quillobant
# needs, and only those that are missing. A second run costs seconds.
set -euo pipefail

PACKAGES=(
  # build
  build-essential cmake ninja-build ccache pkg-config git python3
  # Qt 6 (forms, painting, image I/O)
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-image-formats-plugins libqt6svg6-dev
  # the push button's click sound
  qt6-multimedia-dev
  # Qt's own texts (standard buttons of message boxes) in the interface languages
  qt6-translations-l10n
  # colour management, camera raw, other picture formats, scanning
  liblcms2-dev libraw-dev libmagick++-dev libsane-dev sane-utils libtiff-dev
  # checksums of the quick temporary pictures
  zlib1g-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # checking an installed copy: its desktop entry and .qbt file type
  desktop-file-utils shared-mime-info
  # the benchmarks only: the pixel routines are timed beside OpenCV's
  libopencv-dev
  # the benchmarks only: seam carving is timed beside liblqr's
  liblqr-1-0-dev
  # the shape combination tests and benchmark: GEOS as the outside reference
  libgeos-dev
  # the benchmarks only: the conversion of a selection into a shape is timed beside potrace
  libpotrace-dev
  # fonts metric-compatible with the font faces that projects name
  fonts-liberation2 fonts-crosextra-carlito fonts-dejavu-core fontconfig
  # running the window headless for screenshots and window tests
  xvfb xauth imagemagick
  # spelling of text objects: Hunspell and the dictionaries of the interface languages
  libhunspell-dev hunspell-en-us hunspell-fr hunspell-es hunspell-de-de
  # reading the text of a picture: Tesseract and its language data
  libtesseract-dev libleptonica-dev tesseract-ocr-eng tesseract-ocr-fra tesseract-ocr-spa tesseract-ocr-deu
  # QR codes: libqrencode draws them; the tests read them back with zbar
  libqrencode-dev libzbar-dev
  # the text of office documents (odt, docx) is read from their zip packages
  libarchive-dev
  # the RTF reader's fuzz target only (built on request)
  clang
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
