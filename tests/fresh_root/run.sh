#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs ./test.sh in a fresh minimal Debian root, made here with Debian's own tools (mmdebstrap,
# or debootstrap) from the Debian mirror that the machine's apt sources name, as root or as an
# ordinary user with sudo; the new root has nothing but the minimal base and sudo.
#
#   tests/fresh_root/run.sh [bookworm|trixie] [root|sudo]      (default: trixie sudo)
#
# With RADIXEL_FRESH_ROOT_RUN=program it runs ./run.sh instead, on a virtual X server (Xvfb and
# xwininfo are installed for it: ./run.sh needs a display), and passes when the simple window
# maps within 20 minutes. With RADIXEL_FRESH_ROOT_RUN=package it builds the package for arm64
# and runs its autopkgtests in the root, on the source package and the packages that the folder
# RADIXEL_FRESH_ROOT_PACKAGE holds (what tests/package/check_package.py left there): the work
# that changes a machine for good (a foreign architecture, the package installed) is done in a
# root that goes afterwards.
#
# The copy of the tree is what check_package.py copies too: the tracked files and the files not
# yet added (not the ignored ones), as they are in the working tree, so a change not committed is
# tested. Inside, ./test.sh gets the arguments of RADIXEL_FRESH_ROOT_CTEST for ctest (default
# "-LE fresh-root": every label but this one). The root is made in RADIXEL_FRESH_ROOT_WORK
# (default build/fresh-root), and removed afterwards unless RADIXEL_FRESH_ROOT_KEEP=1; the log of
# the run inside stays beside it. Everything runs in a private mount and PID namespace, so no
# mount outlives the run, and no process of the root either, even when the run is killed.
# Exit status: that of ./test.sh inside; 77 when no root can be made here, with the reason.
set -uo pipefail

release=${1:-trixie}
kind=${2:-sudo}
source=$(cd "$(dirname "$0")/../.." && pwd -P)
work=${RADIXEL_FRESH_ROOT_WORK:-$source/build/fresh-root}
what=${RADIXEL_FRESH_ROOT_RUN:-tests}
name=$release-$kind
[ "$what" = tests ] || name=$name-$what
root=$work/$name
user=radixel
skip=77

have() {
  [ -x "$(command -v "$1")" ]
}

skip() {
  echo "fresh root skipped: $*"
  exit $skip
}

# The URIs of the machine's apt sources that serve the Debian archive's main component for a
# release named by its code name, in both the one-line and the deb822 form.
debian_uris() {
  local files=()
  [ -f /etc/apt/sources.list ] && files+=(/etc/apt/sources.list)
  files+=(/etc/apt/sources.list.d/*.list)
  [ -e "${files[-1]}" ] || unset 'files[-1]'
  [ ${#files[@]} -gt 0 ] && sed 's/\[[^]]*\]//' "${files[@]}" |
    awk '$1 == "deb" && $3 ~ /^[a-z]+$/ { for (i = 4; i <= NF; i++) if ($i == "main") print $2 }'
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    awk 'function flush() {
           if (types ~ /(^| )deb( |$)/ && enabled != "no" && suites ~ /(^| )[a-z]+( |$)/ &&
               components ~ /(^| )main( |$)/) print uris
           types = enabled = suites = components = uris = ""
         }
         /^[ \t]*#/ { next }
         /^[ \t]*$/ { flush(); next }
         { field = tolower($1); sub(/^[^:]*:[ \t]*/, ""); sub(/[ \t]+$/, "") }
         field == "types:" { types = $0 } field == "enabled:" { enabled = tolower($0) }
         field == "suites:" { suites = $0 } field == "components:" { components = $0 }
         field == "uris:" { uris = $0 }
         END { flush() }' "$file" | tr ' ' '\n'
  done
}

# The first of those URIs whose archive answers for the release and is Debian's.
working_mirror() {
  local probe uri
  probe=$(mktemp -d) || return 1
  chmod 755 "$probe"
  for uri in $(debian_uris | awk 'NF && !seen[$0]++'); do
    if /usr/lib/apt/apt-helper download-file "${uri%/}/dists/$release/InRelease" \
        "$probe/InRelease" >/dev/null 2>&1 && grep -q '^Origin: Debian$' "$probe/InRelease"; then
      rm -rf "$probe"
      echo "${uri%/}"
      return 0
    fi
    rm -f "$probe/InRelease"
  done
  rm -rf "$probe"
  return 1
}

# In the namespace: the root, its user, the copy of the tree and the mounts, then the run.
inside_namespace() {
  local mirror=$1 home=/home/$user
  [ "$kind" = root ] && home=/root
  echo "Making a fresh Debian $release root in $root from $mirror"
  if have mmdebstrap; then
    mmdebstrap --mode=root --variant=minbase --include=sudo \
      --keyring=/usr/share/keyrings/debian-archive-keyring.gpg "$release" "$root" \
      "deb $mirror $release main" >"$work/$name.bootstrap.log" 2>&1
  else
    debootstrap --variant=minbase --include=sudo "$release" "$root" "$mirror" \
      >"$work/$name.bootstrap.log" 2>&1
  fi || { tail -20 "$work/$name.bootstrap.log"; echo "fresh root: the root could not be made"; exit 1; }

  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  # mmdebstrap writes no /etc/hosts; sudo wants the host name to resolve.
  [ -e "$root/etc/hosts" ] || printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' >"$root/etc/hosts"
  grep -qw "$(hostname)" "$root/etc/hosts" || printf '127.0.1.1\t%s\n' "$(hostname)" >>"$root/etc/hosts"
  if [ "$kind" = sudo ]; then
    chroot "$root" useradd --create-home --shell /bin/bash --groups sudo "$user" || exit 1
    echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
    chmod 0440 "$root/etc/sudoers.d/$user"
  fi
  copy_tree "$root$home/radixel" || exit 1
  if [ "$what" = package ]; then
    mkdir -p "$root$home/package" &&
      find "$RADIXEL_FRESH_ROOT_PACKAGE" -maxdepth 1 -type f -name 'radixel*' \
        -exec cp -t "$root$home/package" {} + || exit 1
  fi
  if [ "$kind" = sudo ]; then
    chroot "$root" chown -R "$user:$user" "$home/radixel" || exit 1
    [ "$what" != package ] || chroot "$root" chown -R "$user:$user" "$home/package" || exit 1
  fi

  mount --bind "$root" "$root" &&
    mount -t proc -o nosuid,nodev,noexec proc "$root/proc" &&
    mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys" &&
    mount_dev "$root/dev" || skip "the root's /proc, /sys and /dev cannot be mounted here"

  # pivot_root rather than chroot: a chrooted process may not make a user namespace, which the
  # tests may do.
  cd "$root" && mkdir -p .old-root && pivot_root . .old-root && cd / &&
    umount -l /.old-root && rmdir /.old-root || skip "pivot_root into the root fails here"

  local as=(/usr/sbin/runuser -u "$user" --) who=$user path=/usr/local/bin:/usr/bin:/bin
  [ "$kind" = root ] && as=() who=root path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  local ctest_args=${RADIXEL_FRESH_ROOT_CTEST--LE fresh-root}
  if env -i PATH="$path" "${as[@]}" unshare --user --pid --mount-proc --fork true; then
    echo "$who can make a user namespace in the fresh root"
  fi
  if [ "$what" = program ]; then
    echo "Installing a virtual X server, and running ./run.sh on it as $who in the fresh root"
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive sh -c 'apt-get update -qq &&
      apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils >/dev/null' || exit 1
    # Not the namespace's first process: xvfb-run waits for a signal from its X server, which
    # that process would not be sent.
    env -i HOME="$home" USER="$who" LOGNAME="$who" PATH="$path" SHELL=/bin/bash \
      LANG=C.UTF-8 TERM=dumb CI="${CI:-}" RADIXEL_IN_FRESH_ROOT=1 "${as[@]}" xvfb-run -a \
      "$home/radixel/scripts/wait-for-window.sh" "Обычный калькулятор" 1200 "$home/radixel/run.sh"
    exit
  fi
  if [ "$what" = package ]; then
    echo "Building the package for arm64 and running its autopkgtests as $who in the fresh root"
    exec env -i HOME="$home" USER="$who" LOGNAME="$who" PATH="$path" SHELL=/bin/bash \
      LANG=C.UTF-8 TERM=dumb CI="${CI:-}" RADIXEL_IN_FRESH_ROOT=1 "${as[@]}" bash -c 'cd "$1" &&
      . scripts/packages.sh && ensure_packages "${PACKAGE_PACKAGES[@]}" && ensure_package_builds &&
      tests/package/check_package.py --throwaway-root "$1" "$2"' sh "$home/radixel" "$home/package"
  fi
  echo "Running ./test.sh $ctest_args as $who in the fresh root"
  # shellcheck disable=SC2086 # the ctest arguments are words
  exec env -i HOME="$home" USER="$who" LOGNAME="$who" PATH="$path" SHELL=/bin/bash LANG=C.UTF-8 \
    TERM=dumb CI="${CI:-}" RADIXEL_IN_FRESH_ROOT=1 "${as[@]}" "$home/radixel/test.sh" $ctest_args
}

# The files of the tree as check_package.py copies them, into a git checkout of their own, so
# that the checks of tracked files see the same list.
copy_tree() {
  local target=$1
  mkdir -p "$target" || return 1
  git -C "$source" ls-files -z --cached --others --exclude-standard |
    (cd "$source" && xargs -0 sh -c 'for f; do [ -f "$f" ] && printf "%s\0" "$f"; done' sh) |
    tar -C "$source" --null -T - -cf - | tar -C "$target" -xf - || return 1
  git -C "$target" init -q && git -C "$target" add -A
}

# A /dev of its own: the usual device nodes of the machine, a new pseudo-terminal instance and
# a shared-memory file system.
mount_dev() {
  local dev=$1 node
  mount -t tmpfs -o nosuid,mode=0755 tmpfs "$dev" || return 1
  for node in null zero full random urandom tty; do
    touch "$dev/$node" && mount --bind "/dev/$node" "$dev/$node" || return 1
  done
  mkdir -p "$dev/pts" "$dev/shm" &&
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$dev/pts" &&
    ln -s pts/ptmx "$dev/ptmx" &&
    mount -t tmpfs -o nosuid,nodev,mode=1777 tmpfs "$dev/shm" &&
    ln -s /proc/self/fd "$dev/fd" && ln -s /proc/self/fd/0 "$dev/stdin" &&
    ln -s /proc/self/fd/1 "$dev/stdout" && ln -s /proc/self/fd/2 "$dev/stderr"
}

# The closing lines of the run inside, marked so that they are not read as the outer run's.
closing_lines() {
  local log=$1
  if [ "$what" = package ] && grep -q '^[0-9]* checks, ' "$log"; then
    grep -E '^(ok  |FAIL |[0-9]+ checks, )' "$log"
  elif grep -q 'tests passed, ' "$log"; then
    sed -n '/tests passed, /,$p' "$log"
  else
    tail -30 "$log"
  fi | sed "s/^/[$name] /"
}

if [ "${RADIXEL_FRESH_ROOT_STAGE:-}" = namespace ]; then
  inside_namespace "$3"
fi

[ "$what" != package ] || [ -d "${RADIXEL_FRESH_ROOT_PACKAGE:-}" ] ||
  { echo "RADIXEL_FRESH_ROOT_RUN=package needs the folder of the packages in RADIXEL_FRESH_ROOT_PACKAGE" >&2; exit 2; }
case "$release:$kind" in
  bookworm:root | bookworm:sudo | trixie:root | trixie:sudo) ;;
  *) echo "usage: $0 [bookworm|trixie] [root|sudo]" >&2; exit 2 ;;
esac
[ -n "${RADIXEL_IN_FRESH_ROOT:-}" ] && skip "this run is inside a fresh root already"
if [ "$(id -u)" -ne 0 ]; then
  have sudo && sudo -n true 2>/dev/null ||
    skip "not root, and sudo is missing or asks for a password"
  exec sudo -n --preserve-env=TMPDIR,RADIXEL_FRESH_ROOT_WORK,RADIXEL_FRESH_ROOT_KEEP,RADIXEL_FRESH_ROOT_CTEST,RADIXEL_FRESH_ROOT_RUN,RADIXEL_FRESH_ROOT_PACKAGE,CI \
    -- "$0" "$release" "$kind"
fi
have mmdebstrap || have debootstrap ||
  skip "neither mmdebstrap nor debootstrap is installed"
have git || skip "git is not installed"
git -C "$source" rev-parse 2>/dev/null || skip "the tree is not a git checkout, whose files it copies"
unshare --mount --pid --fork true 2>/dev/null || skip "no private mount namespace can be made here"
mirror=$(working_mirror) || skip "no Debian mirror in the apt sources answers for $release"

mkdir -p "$work" || exit 1
log=$work/$name.log
# A root left by a run that was killed goes first.
[ -e "$root" ] && rm -rf --one-file-system "$root"
if [ "${RADIXEL_FRESH_ROOT_KEEP:-}" != 1 ]; then
  trap 'rm -rf --one-file-system "$root"' EXIT
  # A killed run cannot remove its root itself: a process of its own, outside the run's process
  # tree, waits for the run to end and then removes it.
  setsid -f sh -c 'tail --pid="$1" -f /dev/null; rm -rf --one-file-system "$2"' sh $$ "$root" \
    </dev/null >/dev/null 2>&1
fi

start=$SECONDS
# The namespace ends when this script ends, however it ends: setpriv has unshare killed with it,
# and unshare kills the namespace's first process, with which every process of the root ends.
RADIXEL_FRESH_ROOT_STAGE=namespace setpriv --pdeathsig KILL \
  unshare --mount --pid --fork --kill-child -- "$0" "$release" "$kind" "$mirror" >"$log" 2>&1
status=$?
closing_lines "$log"
echo "fresh Debian $release root, as $kind: exit status $status after $(((SECONDS - start) / 60)) min; log: $log"
[ "${RADIXEL_FRESH_ROOT_KEEP:-}" = 1 ] && echo "the root is kept in $root"
# A reason to skip found inside the root is the last line, where the outer run looks for it.
[ $status -ne $skip ] || grep -m1 '^fresh root skipped: ' "$log" ||
  echo "fresh root skipped: the run inside exited $skip without saying why"
exit $status
