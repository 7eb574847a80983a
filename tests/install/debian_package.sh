#!/usr/bin/env bash
# Builds the Debian package from the build as it stands and checks what a clean Debian 12 would
# get: the files in Debian's places, dependencies computed from the binaries beside the ones listed
# by hand, and a command line that runs from the unpacked package.
#
#   debian_package.sh BUILD_DIR WITH_WINDOW
set -euo pipefail
build=$1 with_window=$2
unset CARDWISE_PROGRAM_DIR CARDWISE_DATA_DIR

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack -G DEB"
}
packages=("$work"/cardwise_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || fail "expected one cardwise_*.deb, found: ${packages[*]}"
package=${packages[0]}

depends=$(dpkg-deb -f "$package" Depends)
required=(libc6 libstdc++6)
[[ $with_window == ON ]] && required+=(libqt6widgets6 libqt6svg6 libqt6multimedia6 kdegames-card-data-kf5 qt6-qpa-plugins)
for dependency in "${required[@]}"; do
  [[ ", $depends," == *", $dependency"[\ ,]* ]] || fail "Depends lacks $dependency: $depends"
done
[[ $(dpkg-deb -f "$package" Section) == games ]] || fail "the package is not in section games"

dpkg-deb -x "$package" "$work/root"
for file in usr/bin/cardwise-cli usr/share/cardwise/GAMES.DAT usr/share/man/man6/cardwise-cli.6.gz; do
  [[ -s $work/root/$file ]] || fail "the package lacks /$file"
done
if [[ $with_window == ON ]]; then
  for file in usr/bin/cardwise usr/share/cardwise/SOL.rcc usr/share/applications usr/share/metainfo \
    usr/share/icons/hicolor/scalable/apps; do
    [[ -e $work/root/$file ]] || fail "the package lacks /$file"
  done
fi
file_list=$(dpkg-deb -c "$package")
[[ $file_list != *usr/local* ]] || fail "the package installs into /usr/local"
[[ $(dpkg-deb -c "$package" | awk '$2 != "root/root"' | wc -l) -eq 0 ]] || fail "the package has files not owned by root"

"$work/root/usr/bin/cardwise-cli" deal 18 1 >"$work/deal" || fail "the packaged cardwise-cli deal 18 1"
"$build/bin/cardwise-cli" deal 18 1 | cmp -s - "$work/deal" || fail "the packaged cardwise-cli deals otherwise"
echo "$(basename "$package"): Depends: $depends"
