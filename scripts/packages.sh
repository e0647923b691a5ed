# The Debian 12 packages that the project needs, and how to get the missing ones. Sourced by the scripts.

GAME_PACKAGES=(
    g++ cmake ninja-build pkgconf sqlite3
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
    qt6-webengine-dev libqt6webenginecore6-bin
    libsqlite3-dev libopenal-dev libsndfile1-dev libcpp-httplib-dev
    fonts-klee fonts-motoya-l-maruberi
    # Looked for while the game runs: the sound systems, the way to the user's browser, and whom https trusts.
    libasound2 libpulse0 xdg-utils ca-certificates
)

TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-format clang-tidy
    xvfb xdotool
)

# Needed only by scripts/fuzz.
FUZZ_PACKAGES=(clang libclang-rt-dev)

# Needed only to change a sound.
SOUND_PACKAGES=(abcmidi fluidsynth fluid-soundfont-gm sox libsox-fmt-base)

# install_missing <package>...
install_missing() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
