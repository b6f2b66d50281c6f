#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian and appstreamcli, and installs it with
# apt-get in a clean Debian 12 made by debootstrap from this machine's Debian mirror. There an
# ordinary user starts the program under Xvfb and openbox, types a capital and closes the
# window: the value must be in that user's data folder and nowhere else. Then the package is
# purged, and the user's data must still be there.
#
# usage (as root): tools/package_install_test.sh
#   PELORIX_CHROOT_TARBALL=FILE  keeps the freshly bootstrapped system in FILE and starts later
#                                runs from it (saves the download; the system stays clean)
#   PELORIX_KEEP_CHROOT=1        leaves the chroot folder for a look after the run
set -euo pipefail
root_dir="$(cd "$(dirname "$0")/.." && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "run as root: debootstrap and chroot need it" >&2; exit 2; }
"$root_dir/tools/install-deps.sh" --package

step() { echo "== $*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

step "build the package"
# Signed by whoever runs the test; a run without a Debian identity signs as the test itself.
export DEBEMAIL="${DEBEMAIL:-package-test@pelorix.test}"
"$root_dir/tools/build.sh" >/dev/null
rm -f "$root_dir"/build/pelorix_*.deb
(cd "$root_dir/build" && cpack -G DEB >/dev/null)
deb="$(ls "$root_dir"/build/pelorix_*_amd64.deb)"
echo "$deb"

step "lintian"
lintian_out="$(lintian --allow-root "$deb" 2>&1 || true)"
echo "${lintian_out:-no tags}"
! grep -q '^E:' <<<"$lintian_out" || fail "lintian reports errors"
step "appstreamcli validate"
appstreamcli validate --no-net "$root_dir/data/desktop/org.pelorix.Pelorix.metainfo.xml"

# The Debian mirror this machine's apt uses, else the main one.
mirror="$(grep -hE '^[[:space:]]*(URIs:|deb )' /etc/apt/sources.list \
  /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
  grep -oE 'https?://[^ ]*/debian/?' | grep -v security | head -1 || true)"
mirror="${mirror:-http://deb.debian.org/debian}"

chroot_dir="$(mktemp -d /var/tmp/pelorix-chroot.XXXXXX)"
cleanup() {
  umount "$chroot_dir/proc" 2>/dev/null || true
  umount "$chroot_dir/dev" 2>/dev/null || true
  # --one-file-system: never into the host's /dev, should it still be bound there.
  if [ -z "${PELORIX_KEEP_CHROOT:-}" ]; then rm -rf --one-file-system "$chroot_dir"; else echo "kept $chroot_dir"; fi
}
trap cleanup EXIT

tarball="${PELORIX_CHROOT_TARBALL:-}"
if [ -n "$tarball" ] && [ -f "$tarball" ]; then
  step "clean Debian 12 from $tarball"
  tar -xzf "$tarball" -C "$chroot_dir"
else
  step "debootstrap Debian 12 from $mirror"
  debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror" >"$chroot_dir.log" 2>&1 ||
    { tail -20 "$chroot_dir.log" >&2; fail "debootstrap failed"; }
  rm -f "$chroot_dir.log"
  [ -z "$tarball" ] || tar -czf "$tarball" -C "$chroot_dir" .
fi
chmod 755 "$chroot_dir" # the root folder of the system, open to its users
mount -t proc proc "$chroot_dir/proc"
mount --bind /dev "$chroot_dir/dev"
in_chroot() { chroot "$chroot_dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive "$@"; }

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$chroot_dir/tmp/"
in_chroot apt-get update -qq
in_chroot apt-get install -y -qq "./tmp/$(basename "$deb")" >/dev/null
# The test's own desktop: an X server, a window manager and the tools that drive them.
in_chroot apt-get install -y -qq --no-install-recommends xvfb openbox xdotool wmctrl \
  >/dev/null
[ -x "$chroot_dir/usr/lib/pelorix/Pelorix" ] || fail "no /usr/lib/pelorix/Pelorix"
in_chroot sh -c 'command -v pelorix' || fail "no launcher on the PATH"
in_chroot useradd --create-home --shell /bin/bash ivan

step "an ordinary user types a capital and closes the window"
touch "$chroot_dir/tmp/before-start"
cat >"$chroot_dir/tmp/user_session.sh" <<'EOF'
set -euo pipefail
export XDG_RUNTIME_DIR="$(mktemp -d)"
wait_until() {
  local deadline=$((SECONDS + 30))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$XDG_RUNTIME_DIR/display" \
  >/dev/null 2>&1 &
xvfb=$!
wait_until grep -q . "$XDG_RUNTIME_DIR/display"
export DISPLAY=":$(head -1 "$XDG_RUNTIME_DIR/display")"
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
wait_until wmctrl -m
cd /
pelorix >"$XDG_RUNTIME_DIR/pelorix.log" 2>&1 &
pelorix=$!
window=""
find_window() { window="$(xdotool search --onlyvisible --pid $pelorix --name '^Pelorix$' | head -1)"; [ -n "$window" ]; }
wait_until find_window || { cat "$XDG_RUNTIME_DIR/pelorix.log" >&2; echo "no main window" >&2; exit 1; }
wait_until test "$(xdotool getactivewindow)" = "$window"
# The capital field has the focus at start.
xdotool key --delay 40 End $(printf 'BackSpace %.0s' {1..12})
xdotool type --delay 40 250000
sleep 0.5
wmctrl -i -c "$window"
wait_until sh -c "! kill -0 $pelorix" || { echo "the program did not end" >&2; exit 1; }
wait $pelorix || { cat "$XDG_RUNTIME_DIR/pelorix.log" >&2; exit 1; }
EOF
chroot --userspec=ivan:ivan "$chroot_dir" env -i HOME=/home/ivan USER=ivan LANG=C.UTF-8 \
  PATH=/usr/bin:/bin bash /tmp/user_session.sh || fail "the user's session failed"

data="$chroot_dir/home/ivan/.local/share/pelorix"
capital="$(find "$data" -maxdepth 1 -iname capital.txt -type f | head -1)"
[ -n "$capital" ] || fail "no capital file in $data"
[ "$(cat "$capital")" = 250000 ] || fail "$capital holds '$(cat "$capital")', not 250000"
echo "saved: ${capital#"$chroot_dir"}"
# Nowhere else: no other file written since the start holds the value.
others="$(find "$chroot_dir" -xdev -type f -newer "$chroot_dir/tmp/before-start" \
  -not -path "$chroot_dir/proc/*" -not -path "$chroot_dir/tmp/*" -print0 |
  xargs -0 -r grep -l 250000 2>/dev/null | grep -vxF "$capital" || true)"
[ -z "$others" ] || fail "the value also landed in: $others"
[ "$(cat "$chroot_dir/usr/lib/pelorix/capital.txt")" != 250000 ] ||
  fail "the shipped capital.txt was changed"
[ "$(in_chroot stat -c %U "${capital#"$chroot_dir"}")" = ivan ] ||
  fail "$capital is not the user's own"

step "apt-get purge pelorix"
in_chroot apt-get purge -y -qq pelorix >/dev/null
[ ! -e "$chroot_dir/usr/lib/pelorix" ] || fail "/usr/lib/pelorix is still there"
[ ! -e "$chroot_dir/usr/bin/pelorix" ] || fail "/usr/bin/pelorix is still there"
[ "$(cat "$capital")" = 250000 ] || fail "the user's data went with the package"
for f in currency.mdb risk.txt type.txt; do
  [ -f "$data/$f" ] || fail "the user's $f went with the package"
done
step "PASS: installed, started, saved in ~ivan/.local/share/pelorix only, kept after purge"
