#!/bin/sh
# Installs the Debian packages that building, testing and running Fylex need, or the
# packages named as arguments instead. Quiet and quick when everything is already there.
set -e
PACKAGES="$*"
[ -n "$PACKAGES" ] || PACKAGES="build-essential make cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpng-dev
  qt6-qpa-plugins fonts-dejavu-core xvfb xauth x11-utils imagemagick
  poppler-utils desktop-file-utils shared-mime-info man-db clang-format"
missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
