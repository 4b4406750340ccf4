#!/usr/bin/env bash
# The installed program on its own. "cmake --install" puts it under a
# prefix; the tree is moved elsewhere and started, once, as an ordinary user
# with an empty home, while the source and build folders cannot be seen:
# its program folder then holds exactly the files the program ships, and
# nothing of a "data" folder lying above the executable. Without the shipped
# files beside it, or with one of them damaged, the program says what it
# found, where, and ends with 1.
#
#   installed_program.sh <cmake> <build folder> <source folder>
#
# Needs the superuser, to become another user and to hide folders from it
# (exit 77: skipped otherwise).
#
# Each start may take START_SECONDS (a start is done in a second or two;
# one that waits for a click would wait for ever). Whatever ends the test,
# its scratch folder goes with it, and the program's runtime folder is kept
# inside it, not in /tmp. CTest's own time limit for the test lies beyond
# the sum of these, since CTest ends a test with a signal nothing can trap.
set -euo pipefail
cmake=$1
build=$(realpath "$2")
source=$(realpath "$3")
nobody=65534
START_SECONDS=60

if [ "$(id -u)" != 0 ]; then
    echo "skipped: needs the superuser"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/vericasta-installed.XXXXXX")
hidden_modes=()
child=
cleanup() {
    trap - EXIT HUP INT TERM
    # A start under way is ended first: its files are in the scratch folder.
    if [ -n "$child" ]; then
        kill -TERM "$child" 2>/dev/null || true
        wait "$child" 2>/dev/null || true
    fi
    # Folders hidden by their permissions get them back.
    for entry in "${hidden_modes[@]}"; do
        chmod "${entry%%:*}" "${entry#*:}"
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
case "$work/" in
    "$source"/* | "$build"/*) echo "the scratch folder $work lies in the folders to hide"; exit 1 ;;
esac
chmod 755 "$work"

fail() {
    echo "FAILED: $*"
    exit 1
}

"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
mkdir "$work/moved"
mv "$work/prefix" "$work/moved/vericasta"
tree=$work/moved/vericasta
shared=$tree/share/vericasta
[ -x "$tree/bin/vericasta" ] || fail "no bin/vericasta installed"
[ -z "$(find "$shared" -name '*.py')" ] || fail "a tool of the source tree was installed"

# What the program folder of a new user must hold: the shipped files, the
# data at its top and the packs in "lng".
expected=$( (cd "$shared/data" && find . -type f) ; (cd "$shared" && find lng -type f | sed 's|^|./|') )
# What is not the program's: a file put among the shipped ones, and "data"
# folders above the executable, as an earlier program copied them.
mkdir -p "$tree/data" "$work/moved/data"
printf 'ajeno' >"$shared/data/.oculto"
printf 'ajeno' >"$tree/data/foto.jpg"
printf 'ajeno' >"$work/moved/data/foto.jpg"

# Runs its arguments in the background and waits for them: a signal to this
# script is then handled at once, not once they end.
supervised() {
    "$@" &
    child=$!
    local status=0
    wait "$child" || status=$?
    child=
    return $status
}

# Runs the moved program once, as nobody, with the home $1 (nobody's) and
# the source and build folders out of sight: in a private mount namespace
# where an empty folder covers them, or, where none can be made, with their
# permissions closed for the run. With "superuser" as $2, the superuser
# (umask 077) runs it over that home, as a command run with sudo keeping the
# user's HOME does. Ends with 124 (137 when it had to be killed) when the
# start took too long.
start() {
    local home=$1 who=${2:-nobody}
    local runtime=$home.runtime-$who
    mkdir -p "$home"
    mkdir -p -m 700 "$runtime"
    chown "$nobody:$nobody" "$home"
    local as=(bash -c 'umask 077 && exec "$@"' superuser)
    if [ "$who" = nobody ]; then
        chown "$nobody:$nobody" "$runtime"
        as=(setpriv --reuid=$nobody --regid=$nobody --clear-groups)
    fi
    local run=(timeout --kill-after=10 "$START_SECONDS" "${as[@]}"
        env -i HOME="$home" XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
        VERICASTA_START_ONLY=1 "$tree/bin/vericasta")
    local status=0
    if unshare --mount --propagation private true 2>/dev/null; then
        # The build folder first: it may lie inside the source folder.
        supervised unshare --mount --propagation private bash -c \
            'mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && exec "$@"' \
            hide "$build" "$source" "${run[@]}" || status=$?
    else
        for folder in "$build" "$source"; do
            hidden_modes+=("$(stat -c %a "$folder"):$folder")
            chmod 700 "$folder"
        done
        supervised "${run[@]}" || status=$?
        for entry in "${hidden_modes[@]}"; do
            chmod "${entry%%:*}" "${entry#*:}"
        done
        hidden_modes=()
    fi
    if [ "$status" = 124 ] || [ "$status" = 137 ]; then
        echo "the start did not end within $START_SECONDS s" >&2
    fi
    return $status
}

# A start the user is told to end: it must end with 1; what it said is in
# $work/stderr.
start_ends_with_1() {
    local status=0
    start "$1" 2>"$work/stderr" || status=$?
    [ "$status" = 1 ] || { cat "$work/stderr"; fail "$2 ended with $status"; }
}

# A new user: the program folder holds exactly the shipped files.
home=$work/home-new
start "$home" 2>"$work/stderr" || { cat "$work/stderr"; fail "the installed program did not start"; }
folder="$home/.local/share/Vericasta 3"
held=$(cd "$folder" && find . -type f)
[ "$(sort <<<"$expected")" = "$(sort <<<"$held")" ] ||
    fail "the program folder holds other files than those shipped: $(diff <(sort <<<"$expected") <(sort <<<"$held") || true)"
cmp "$shared/data/Nieve" "$folder/Nieve" || fail "the snow table differs from the shipped one"
cmp "$shared/lng/Español/MsgVericasta.txt" "$folder/lng/Español/MsgVericasta.txt" ||
    fail "the message file differs from the shipped one"

# What the settings store holds for the start is said before the program
# ends: here a FIFO where the settings are locked, set aside at the start.
home=$work/home-fifo-lock
mkdir -p "$home/.config"
mkfifo "$home/.config/Vericasta 3.ini.lock"
chown -R "$nobody:$nobody" "$home"
start "$home" 2>"$work/stderr" || { cat "$work/stderr"; fail "a start with a FIFO as the settings lock failed"; }
grep -qF "El archivo de bloqueo de la configuración del programa" "$work/stderr" ||
    { cat "$work/stderr"; fail "the settings notice held at the start was not said"; }
grep -qF "$home/.config/Vericasta 3.ini.lock.apartado-" "$work/stderr" ||
    { cat "$work/stderr"; fail "the settings notice does not name where the lock was set aside"; }

# The superuser's start over the home of a user whose settings file is a
# link of theirs to a file of the superuser's (a copy of the system's list of
# users): that file is left as it was, and the link told. It used to be
# rewritten as the settings at this start, and nothing said. What the start
# makes in the home is the user's, whose next start reads its program
# folder and is told nothing of it.
home=$work/home-superuser
mkdir -p "$home/.config"
cp /etc/passwd "$work/usuarios"
chmod 644 "$work/usuarios"
cp "$work/usuarios" "$work/usuarios.antes"
ln -s "$work/usuarios" "$home/.config/Vericasta 3.ini"
chown -h "$nobody:$nobody" "$home" "$home/.config" "$home/.config/Vericasta 3.ini"
start "$home" superuser 2>"$work/stderr" || { cat "$work/stderr"; fail "the superuser's start over a user's home failed"; }
cmp -s "$work/usuarios.antes" "$work/usuarios" || fail "the superuser's start wrote through the user's link"
grep -qF "es un enlace simbólico y no se escribe a través de él" "$work/stderr" ||
    { cat "$work/stderr"; fail "the superuser's start did not tell the link it did not write through"; }
[ -s "$home/.local/share/Vericasta 3/Nieve" ] || fail "the superuser's start did not seed the user's program folder"
not_theirs=$(find "$home/.local" "$home/.config" ! -user "$nobody")
[ -z "$not_theirs" ] || fail "the superuser's start left in the user's home what is not theirs: $not_theirs"
start "$home" 2>"$work/stderr" || { cat "$work/stderr"; fail "the user's start after the superuser's failed"; }
! grep -qF "leer la carpeta del programa" "$work/stderr" ||
    { cat "$work/stderr"; fail "the user's start could not read the program folder the superuser's made"; }

# The superuser's start over a home whose ~/.local/share is a link of the
# user's to a folder of the superuser's: nothing is made there, the start
# names the link it did not follow and goes on with the installed files. It
# used to seed the shipped files there, the superuser's at 0600, and say
# nothing. The same link to a folder of the user's own (a dotfiles folder)
# is followed: the program folder is seeded there, and all of it is theirs.
for owner in root "$nobody"; do
    home=$work/home-linked-$owner
    linked=$work/linked-$owner
    mkdir -p "$home/.local" "$linked"
    chown "$owner:$owner" "$linked"
    ln -s "$linked" "$home/.local/share"
    chown -h "$nobody:$nobody" "$home" "$home/.local" "$home/.local/share"
    start "$home" superuser 2>"$work/stderr" ||
        { cat "$work/stderr"; fail "the superuser's start over a home with a link to a folder of $owner failed"; }
    if [ "$owner" = root ]; then
        [ -z "$(ls -A "$linked")" ] || fail "the superuser's start made through the user's link: $(ls -A "$linked")"
        grep -qF "No se ha preparado la carpeta del programa" "$work/stderr" ||
            { cat "$work/stderr"; fail "the link on the way to the program folder was not told"; }
        grep -qF "$home/.local/share (es un enlace simbólico" "$work/stderr" ||
            { cat "$work/stderr"; fail "the notice does not name the link"; }
    else
        [ -s "$linked/Vericasta 3/Nieve" ] || fail "the superuser's start did not seed through the user's own link"
        not_theirs=$(find "$linked" ! -user "$nobody")
        [ -z "$not_theirs" ] || fail "the superuser's start left through the user's link what is not theirs: $not_theirs"
        ! grep -qF "No se ha preparado la carpeta del programa" "$work/stderr" ||
            { cat "$work/stderr"; fail "the user's own link was told as not followed"; }
    fi
done

# A program folder an earlier run of the superuser's left its own, at 0700:
# the user's start says once that it cannot read it, and names it. It used
# to read the installed files instead, saying nothing.
home=$work/home-unreadable
folder="$home/.local/share/Vericasta 3"
mkdir -p "$folder"
chown -R "$nobody:$nobody" "$home"
chown root:root "$folder"
chmod 700 "$folder"
start "$home" 2>"$work/stderr" || { cat "$work/stderr"; fail "a start with a program folder it cannot read failed"; }
[ "$(grep -cF "No tiene permiso para leer la carpeta del programa" "$work/stderr")" = 1 ] ||
    { cat "$work/stderr"; fail "a program folder the user cannot read was not told once"; }
grep -qF "$folder" "$work/stderr" || { cat "$work/stderr"; fail "the notice does not name the program folder"; }

# Without the shipped files: the user is told where they were looked for.
mv "$shared" "$work/share-away"
home=$work/home-nothing
start_ends_with_1 "$home" "a start without the shipped files"
grep -q "No se encuentran los archivos que acompañan al programa" "$work/stderr" ||
    { cat "$work/stderr"; fail "the user was not told"; }
grep -qF "$shared/data" "$work/stderr" || { cat "$work/stderr"; fail "the notice does not name $shared/data"; }
[ ! -e "$home/.local/share/Vericasta 3/Nieve" ] || fail "a start without the shipped files seeded something"

# A shipped file cut short while installing, or one an earlier build
# shipped left in the install: not this build's, so named as damaged, the
# start ends with 1 and seeds nothing.
mv "$work/share-away" "$shared"
cp "$shared/data/Nieve" "$work/Nieve"
for damage in cut-short earlier-version; do
    case $damage in
        cut-short) truncate -s "$(( $(stat -c %s "$work/Nieve") / 2 ))" "$shared/data/Nieve" ;;
        earlier-version) cp "$source/tests/fixtures/earlier-data/Nieve" "$shared/data/Nieve" ;;
    esac
    home=$work/home-$damage
    start_ends_with_1 "$home" "a start with a snow table $damage"
    grep -qF "$shared/data/Nieve (está dañado o incompleto)" "$work/stderr" ||
        { cat "$work/stderr"; fail "the notice does not name the snow table $damage"; }
    [ ! -e "$home/.local/share/Vericasta 3/Nieve" ] || fail "the snow table $damage was seeded"
    cp "$work/Nieve" "$shared/data/Nieve"
done
echo "passed"
