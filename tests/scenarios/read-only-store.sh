#!/bin/sh
# read-only-store.sh CITYDRIVE SCENARIOS WORKDIR: plays scenarios/store/read-only-store.txt
# against a store in a folder nobody may write to, and passes when the runner fails it
# on the key that was not saved. As root the game runs as nobody, for whom the
# permissions hold.
set -u
citydrive=$1 scenarios=$2 work=$3
chmod -R u+w "$work" 2>/dev/null
rm -rf "$work"
mkdir -p "$work"
"$citydrive" --quiet --store "$work/prefs.db" --scenario "$scenarios/make-store.txt" >/dev/null || exit 1
chmod a-w "$work/prefs.db" "$work"
chmod a+rx "$work"
as=""
[ "$(id -u)" = 0 ] && as="setpriv --reuid=65534 --regid=65534 --clear-groups"
$as "$citydrive" --quiet --store "$work/prefs.db" --scenario "$scenarios/read-only-store.txt" >"$work.out" 2>&1
status=$?
cat "$work.out"
chmod u+w "$work"
[ "$status" = 1 ] || { echo "expected the scenario to fail, status $status"; exit 1; }
grep -q "read-only-store.txt:7: the key 'PrivacyAccepted' holds 1, but it was not saved: attempt to write a readonly database" "$work.out" || exit 1
[ "$(ls "$work")" = "prefs.db" ] || { echo "files beside the store: $(ls "$work")"; exit 1; }
