#!/usr/bin/env bash
# Packs the build tree with cpack into a temporary folder and looks the .deb
# over: its name and version, dependencies found from the linked libraries
# (and the font named by hand), every installed file under /usr, and
# programs that run from the unpacked package.
#   deb_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb=$(ls "$work"/tsubakiya_*_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = tsubakiya ] || fail "package name"
[ "Ver.$(dpkg-deb -f "$deb" Version)" = "$("$build/bin/tsubakiya" --version | cut -d' ' -f2)" ] || fail "package version"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6multimedia6 libsqlite3-0 libstdc++6 fonts-ipafont-gothic; do
  case "$depends" in *"$lib"*) ;; *) fail "Depends lacks $lib: $depends" ;; esac
done

# The package holds what an install into /usr holds, nothing more.
cmake --install "$build" --prefix "$work/usr" >/dev/null
expected=$(cd "$work" && find usr -type f | sort)
packed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
[ "$packed" = "$expected" ] || { diff <(echo "$expected") <(echo "$packed"); fail "the package's files"; }

dpkg-deb -x "$deb" "$work/root"
for p in tsubakiya tsubakiya-sim tsubakiya-hand; do
  env -u DISPLAY "$work/root/usr/bin/$p" --version >/dev/null || fail "the packed $p does not run"
done
echo ok
