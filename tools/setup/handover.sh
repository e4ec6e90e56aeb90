# Shared by kill-handover and damage-handover; sourced from the project's root, with `bin` the folder of the programs
# and `folder` the one that takes the server's database, the data directories and the logs.

fail() {
    echo "$*" >&2
    exit 1
}

# start_server: a real velquin-server on a free port, its database in the folder; sets `url`, `db` and `server`, and
# stops it when the script ends. Every install is a new login from this one address.
start_server() {
    db=$folder/server.db
    "$bin/velquin-server" --db "$db" --port 0 --logins-an-hour 100000 >"$folder/server.log" 2>&1 &
    server=$!
    trap 'kill $server 2>/dev/null || true' EXIT
    for _ in $(seq 100); do grep -q '^listening on ' "$folder/server.log" && break || sleep 0.1; done
    url=$(awk '/^listening on / { print $3 }' "$folder/server.log")
    [ -n "$url" ] || { cat "$folder/server.log" >&2 && exit 1; }
}

# drive DATA LOG LINE...: one launch of the game on that data directory, to the end of its script.
drive() {
    local data=$1 log=$2
    shift 2
    printf '%s\n' "$@" >"$log.drive"
    "$bin/velquin-drive" --data-dir "$data" --server "$url" "$log.drive" >"$log" 2>&1 ||
        fail "$(tail -n 20 "$log")"$'\n'"$log failed"
}

# drive_killed DATA LOG MILLISECONDS LINE...: the same, killed that long after the launch unless it has ended.
drive_killed() {
    local data=$1 log=$2 moment=$3 pid
    shift 3
    printf '%s\n' "$@" >"$log.drive"
    "$bin/velquin-drive" --data-dir "$data" --server "$url" "$log.drive" >"$log" 2>&1 &
    pid=$!
    sleep "$((moment / 1000)).$(printf %03d $((moment % 1000)))"
    { kill -KILL $pid && wait $pid; } 2>/dev/null || true
}

crystal_of() { sed -n 's/^record .* crystal \([0-9]*\) .*/\1/p' "$1"; }

# The title menu's steps: to issue a code, which then stands on the screen, and to redeem CODE.
ISSUE_CODE=("until-scene TitleScene" "tap メニュー" "wait 1" "tap 引き継ぎコードを発行する" "wait 1" "tap 発行する"
    "until あなたの引き継ぎコード" look)
redeem_code() {
    REDEEM_CODE=("until-scene TitleScene" "tap メニュー" "wait 1" "tap データ引き継ぎ" "wait 1" "type $1" "tap OK"
        "until データの引き継ぎが完了しました" "wait 10")
}

# code_in LOG: the code that a launch with ISSUE_CODE showed.
code_in() {
    local code
    code=$(grep -o '"[2-9A-HJ-NP-Z]\{12\}"' "$1" | tr -d '"' | head -n 1)
    [ -n "$code" ] || fail "no code in $1"
    echo "$code"
}
