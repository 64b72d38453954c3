# Shared by run.sh and test.sh: install what the build needs, then configure
# and build incrementally in one build folder.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KOLVANTI_BUILD_DIR:-$ROOT/build}"

# dpkg-dev and lintian build and judge the Debian package (a test).
PACKAGES=(cmake make g++ qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev libgmp-dev libmpfr-dev
          xvfb xauth fonts-dejavu-core desktop-file-utils appstream dpkg-dev lintian)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_all() {
    install_packages
    if [ ! -f "$BUILD/CMakeCache.txt" ]; then
        cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
    cmake --build "$BUILD" -j2
}
