# Shared by the scripts: goes to the repository's root, and knows how to install and build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libx11-dev libsdl2-image-dev libsdl2-mixer-dev libfreetype-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libsqlite3-dev libbullet-dev libglm-dev nlohmann-json3-dev libfmt-dev libspdlog-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-league-spartan
)

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. Make sure that you have the equivalents of: $*" >&2
    return
  fi
  local missing=() package sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing missing packages: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]. With CI set, warnings are errors in every preset.
build() {
  local preset=$1
  shift
  need "${build_packages[@]}"
  cmake --preset "$preset" --log-level=WARNING ${CI:+-DREELWALL_WERROR=ON} >/dev/null
  cmake --build "build/$preset" ${1:+--target} "$@"
}
