#!/usr/bin/env bash
# Installs what is missing, builds a Release tree in build-package, packs it as a Debian package
# and prints the package's path, so that `apt-get install "$(scripts/package.sh)"` installs it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Progress goes to the terminal; only the package's path goes to the output.
exec 3>&1 1>&2
scripts/deps.sh
# Debian's own hardening flags, as a Debian build of the package would use them; given on every
# configure, so a changed set reaches an existing tree.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DDUVORODE_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build-package -j"$(nproc)"
rm -f build-package/duvorode_*.deb
cpack -G DEB --config build-package/CPackConfig.cmake -B build-package
package=$(ls build-package/duvorode_*.deb)
echo "$(pwd)/$package" >&3
