#!/usr/bin/env bash
# Installs the build tree into a temporary prefix, checks that every file is
# there and that the desktop entry and AppStream metadata validate, then
# starts the installed game as a new user would: with a fresh HOME it makes
# its data folder from the seed and plays a watched game; a second start
# keeps what was played there; a data folder that cannot be written is
# refused with the read-only message. Nothing is ever written under the prefix.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
id=io.github.tsubakiya.Tsubakiya
sounds="dahai chii pon kan reach tumo ron chonbo ryukyoku lvup alarm"
readonly_text="システムファイルが読み取り専用になっています"

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { [ -s "$work/game.log" ] && tail -20 "$work/game.log"; echo "FAIL: $*"; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

files="bin/tsubakiya bin/tsubakiya-sim bin/tsubakiya-hand share/tsubakiya/Tsubakiya.dat
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/256x256/apps/$id.png
  share/man/man6/tsubakiya.6.gz share/man/man1/tsubakiya-sim.1.gz share/man/man1/tsubakiya-hand.1.gz
  share/doc/tsubakiya/changelog.gz"
for s in $sounds; do files="$files share/tsubakiya/$s.wav"; done
for f in $files; do [ -s "$prefix/$f" ] || fail "the install lacks $f"; done
for p in tsubakiya tsubakiya-sim tsubakiya-hand; do [ -x "$prefix/bin/$p" ] || fail "$p is not executable"; done
for m in man6/tsubakiya.6 man1/tsubakiya-sim.1 man1/tsubakiya-hand.1; do
  gzip -dc "$prefix/share/man/$m.gz" | grep -q '^\.TH' || fail "the manual page $m.gz does not unpack to a manual page"
done
# The PNG's header: the signature, then the IHDR chunk with width and height.
[ "$(od -An -tx1 -j12 -N12 "$prefix/share/icons/hicolor/256x256/apps/$id.png" | tr -d ' \n')" = 494844520000010000000100 ] ||
  fail "the PNG icon is not 256×256"
grep -q '^Categories=Game;BoardGame;$' "$prefix/share/applications/$id.desktop" || fail "the desktop entry's categories"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"; fail "appstreamcli validate"; }

# --help and --version of every program, without a display; all one version, the release's.
version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml")
for p in tsubakiya tsubakiya-sim tsubakiya-hand; do
  env -u DISPLAY "$prefix/bin/$p" --help | grep -q -- '--version' || fail "$p --help"
  [ "$(env -u DISPLAY "$prefix/bin/$p" --version)" = "$p Ver.$version" ] || fail "$p --version"
done

listing() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
installed=$(listing)
home=$work/home
mkdir "$home"
# The game's own output (Qt's notes on the missing sound device and so on) goes to a log, shown on failure.
game() {
  env -u TSUBAKIYA_DATA_DIR -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" QT_QPA_PLATFORM=offscreen \
    "$prefix/bin/tsubakiya" "$@" 2>"$work/game.log"
}
data=$home/.local/share/tsubakiya

# First start: the data folder is made from the seed, and a game is played in it.
game --watch --games 1 || fail "the first start's watched game"
cmp -s "$data/Tsubakiya.dat" "$prefix/share/tsubakiya/Tsubakiya.dat" || fail "the data file is not the seed's copy"
for s in $sounds; do cmp -s "$data/$s.wav" "$prefix/share/tsubakiya/$s.wav" || fail "$s.wav was not copied"; done

# The watched game writes nothing, so the simulator plays into the user's data
# file: a file that is no longer the seed, but one the game accepts.
"$prefix/bin/tsubakiya-sim" --games 1 --seed 5 --data "$data/Tsubakiya.dat" >/dev/null || fail "tsubakiya-sim --data"
! cmp -s "$data/Tsubakiya.dat" "$prefix/share/tsubakiya/Tsubakiya.dat" || fail "the simulator wrote nothing"
played=$(sha256sum <"$data/Tsubakiya.dat")
echo mine >"$data/notes.txt"

# Second start: the played file and the player's own file stay.
game --watch --games 1 || fail "the second start's watched game"
[ "$(sha256sum <"$data/Tsubakiya.dat")" = "$played" ] || fail "the second start replaced the played data file"
[ "$(cat "$data/notes.txt")" = mine ] || fail "the second start lost a file of the data folder"

# A data folder, or a data file, that cannot be written: the read-only message, status 1, nothing played.
for locked in "$data" "$data/Tsubakiya.dat"; do
  chmod a-w "$locked"
  status=0
  game --watch --games 1 || status=$?
  chmod u+w "$locked"
  [ "$status" -eq 1 ] || fail "an unwritable $locked gave status $status"
  grep -q "$readonly_text" "$work/game.log" || fail "an unwritable $locked: no read-only message"
done

[ "$(listing)" = "$installed" ] || fail "something was written under the prefix"
echo ok
