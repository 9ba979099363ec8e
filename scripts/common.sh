# What the scripts share: finding the project, installing packages and building.
# shellcheck shell=bash disable=SC2034

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

run_packages=(g++ cmake ninja-build pkgconf libode-dev
  qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev libgl1-mesa-dri)
xvfb_packages=(xvfb xauth openbox)
test_packages=(libgtest-dev libgmock-dev libx11-dev x11-xkb-utils xdotool weston qt6-wayland
  "${xvfb_packages[@]}")

say() { echo "$*" >&2; }

# install_missing PACKAGE...: touches neither the network nor sudo when all of them are there.
install_missing() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    package_advice="Without apt, install your system's equivalents of these Debian packages: $*"
    trap '[[ $? == 0 ]] || say "$package_advice"' EXIT
    return
  fi

  # A package counts as there if an installed one has its name or provides it.
  local installed package missing=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package} ${Provides} \n' |
    grep '^installed ' | tr ',\n' '  ')
  for package; do
    [[ $installed == *" $package "* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      say "There is no sudo here. As root, run: apt-get update && apt-get install ${missing[*]}"
      exit 1
    fi
    as_root=(sudo)
  fi
  say "Installing the missing packages: ${missing[*]}"
  "${as_root[@]}" apt-get -q update >&2 || say "Going on with the package lists at hand."
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -q install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]: brings build/PRESET up to date. Only a first build and a failed one speak.
build() {
  local folder=$root/build/$1 output home
  # A build folder that came along with a moved or copied checkout still points at the old place.
  home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$folder/CMakeCache.txt" 2>/dev/null) || true
  if [[ -n $home && ! $home -ef $root ]]; then
    say "build/$1 was configured for $home; building it afresh ..."
    rm -rf "$folder"
  elif [[ ! -f $folder/build.ninja ]]; then
    say "Building in build/$1 ..."
  fi
  if [[ ! -f $folder/build.ninja ]]; then
    output=$(cmake -S "$root" --preset "$1" 2>&1) || { say "$output"; exit 1; }
  fi
  output=$(cmake --build "$folder" --target "${2:-all}" 2>&1) || { say "$output"; exit 1; }
}
