#!/usr/bin/env bash
# Installs every system package the build and the tests need. Safe to run again.
#
#   scripts/install-deps.sh
set -euo pipefail
. "$(dirname "$0")/lib/ayuda.sh"
ayuda_si_la_piden "$0" "$@"

packages=(
  build-essential cmake ninja-build pkg-config python3 mold
  libgtest-dev libgmock-dev
  qtbase5-dev libqt5charts5-dev libqt5svg5-dev qttranslations5-l10n adwaita-icon-theme
  libvtk9-dev libvtk9-qt-dev
  libhpdf-dev
  libpolyclipping-dev
  libssl-dev
  libsqlite3-dev
  libpugixml-dev libxml2-dev
  libmuparser-dev
  libeigen3-dev
  libjpeg-dev
  openjdk-17-jdk-headless
  locales
  xvfb xauth libgl1-mesa-dri xdotool
  poppler-utils
  parallel
  desktop-file-utils shared-mime-info libxml2-utils
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
