# Debian packages the build and the tests need (sourced by run.sh and test.sh).
VERICASTA_PACKAGES="build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev \
libgtest-dev libgmock-dev zlib1g-dev libpng-dev libjpeg62-turbo-dev fonts-liberation fonts-wine \
xvfb xauth poppler-utils pandoc clang libclang-rt-14-dev btrfs-progs"

install_packages() {
    if [ "$(id -u)" = 0 ]; then
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y $VERICASTA_PACKAGES
    fi
}
