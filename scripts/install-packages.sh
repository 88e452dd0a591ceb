#!/usr/bin/env bash
# Installs the Debian packages of apt-packages.txt that are not installed yet.
set -euo pipefail
list=$(dirname "${BASH_SOURCE[0]}")/apt-packages.txt
missing=()
while read -r pkg command; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    [[ -n "$command" ]] && command -v "$command" >/dev/null && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done <"$list"
((${#missing[@]} == 0)) && exit 0
sudo=""
((EUID != 0)) && sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
