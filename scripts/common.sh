# Sourced by the other scripts: the packages they need, and how they build.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# To build the library, and to run what is built with it. The example's Latin text is DejaVu Sans, and its
# Japanese IPAGothic; Qt's own dialogs speak Japanese through Qt's translations.
build_packages=(
    cmake
    fonts-dejavu-core
    fonts-ipafont-gothic
    g++
    libgl-dev
    libqt6opengl6-dev
    libqt6sql6-odbc
    libqt6sql6-sqlite
    ninja-build
    qt6-base-dev
    qt6-qpa-plugins
    qt6-tools-dev
    qt6-translations-l10n
)

# For the tests and the benchmarks besides. llvm-14 holds the symbolizer that names the functions of a sanitizer's
# report.
test_packages=(
    clang
    designer-qt6
    emf2svg
    fonts-urw-base35
    libclang-rt-14-dev
    libqrencode-dev
    librsvg2-bin
    libwmf-bin
    libzint-dev
    llvm-14
    mariadb-client-core
    mariadb-server-core
    odbc-mariadb
    odbcinst
    python3-sqlglot
    sqlite3
    xauth
    xclip
    xdotool
    xvfb
    zbar-tools
    zint
    zxing-cpp-tools
)

# Installs those of the named Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; make sure that you have the equivalents of: $*" >&2
        return
    fi
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_in FOLDER [CMAKE OPTIONS...]
build_in() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release --log-level=WARNING "$@"
    cmake --build "$folder"
}

# Qt keeps its sockets in a folder of the user's own, which a login provides. Without one it warns at each start.
if [[ -z ${XDG_RUNTIME_DIR-} ]]; then
    export XDG_RUNTIME_DIR=${TMPDIR:-/tmp}/runtime-$(id -un)
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
fi

has_display() {
    [[ -n ${DISPLAY-}${WAYLAND_DISPLAY-} ]]
}
