#!/usr/bin/env bash
# Installs what Vernalix needs to build and test on Debian 12, when missing.
set -euo pipefail

packages=(cmake ninja-build g++ pkgconf qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev fonts-dejavu-core qt6-translations-l10n qcoro-qt6-dev libhunspell-dev hunspell-fr)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
