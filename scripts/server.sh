#!/usr/bin/env bash
# The ranking board's server on this machine: PostgreSQL and Parse Server on loopback ports.
#   scripts/server.sh start   installs what is missing, starts both, waits until they answer and
#                             prints the lines a run needs:  eval "$(scripts/server.sh start)"
#   scripts/server.sh stop    stops both
#   scripts/server.sh fixture-start | fixture-stop   the same for ctest, which stops only a
#                             server its own fixture started
#   scripts/server.sh fill CLASS N   adds N made-up public records to a board (benchmarks only)
# Settings (environment): SKYBAT_SERVER_DIR (data folder, default build/server),
# SKYBAT_SERVER_PG_PORT (55432), SKYBAT_SERVER_PORT (56337).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
DIR="${SKYBAT_SERVER_DIR:-$ROOT/build/server}"
PG_PORT="${SKYBAT_SERVER_PG_PORT:-55432}"
PORT="${SKYBAT_SERVER_PORT:-56337}"
APP_ID="${SKYBAT_CLOUD_APP_ID:-skybat}"
PG_USER_OS=skybat-pg   # PostgreSQL refuses to run as root
say() { echo "server.sh: $*" >&2; }

pg_bin() {
  local d
  d="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
  [ -n "$d" ] && echo "$d"
}

# The folder the unprivileged user keeps the cluster, its socket and logs in: the data folder,
# or, when a parent of it is closed to that user (a checkout in a private folder), one of its own.
pg_home() {
  if [ "$(id -u)" -eq 0 ] && id -u "$PG_USER_OS" >/dev/null 2>&1 &&
     ! runuser -u "$PG_USER_OS" -- test -x "$DIR" 2>/dev/null; then
    echo "/var/lib/skybat-server/$(printf %s "$DIR" | sha1sum | cut -c1-12)"
  else
    echo "$DIR"
  fi
}

install_missing() {
  local missing=()
  [ -n "$(pg_bin)" ] || missing+=(postgresql)
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  command -v curl >/dev/null || missing+=(curl)
  if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
      say "installing ${missing[*]}"
      DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
    else
      say "needs: sudo apt-get install ${missing[*]}"
      exit 1
    fi
  fi
  if [ ! -d "$ROOT/server/node_modules/parse-server" ] ||
     [ "$ROOT/server/package-lock.json" -nt "$ROOT/server/node_modules/.package-lock.json" ]; then
    say "installing the server's npm packages"
    (cd "$ROOT/server" && npm ci --no-audit --no-fund --loglevel=error >&2)
  fi
}

# Runs a command as the user that owns the database cluster.
as_pg() {
  if [ "$(id -u)" -eq 0 ]; then
    (cd / && runuser -u "$PG_USER_OS" -- "$@")
  else
    "$@"
  fi
}

# The same user for a command that keeps its environment.
as_pg_prefix() {
  if [ "$(id -u)" -eq 0 ]; then
    echo "runuser -u $PG_USER_OS --preserve-environment --"
  fi
}

# Parse Server runs as the unprivileged user too when it can read the server's files.
node_prefix() {
  if [ "$(id -u)" -eq 0 ] && runuser -u "$PG_USER_OS" -- test -r "$ROOT/server/index.js" 2>/dev/null; then
    as_pg_prefix
  fi
}

secret() {  # a file of random text made once, readable by its owner only
  local f="$1"
  if [ ! -s "$f" ]; then
    (umask 077; head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' > "$f")
  fi
  cat "$f"
}

start() {
  install_missing
  local bin; bin="$(pg_bin)"
  mkdir -p "$DIR"
  chmod 700 "$DIR"
  PGH="$DIR"
  if [ "$(id -u)" -eq 0 ]; then
    id -u "$PG_USER_OS" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$PG_USER_OS"
    chmod 711 "$DIR"
    PGH="$(pg_home)"
    mkdir -p "$PGH/pg" "$PGH/run/logs" "$DIR/run"
    chmod 711 "$PGH"
    chown "$PG_USER_OS" "$PGH/pg" "$PGH/run"
    chown -R "$PG_USER_OS" "$PGH/run/logs"
  fi
  local pgpass; pgpass="$(secret "$DIR/db.password")"
  local master; master="$(secret "$DIR/master.key")"
  local client; client="${SKYBAT_CLOUD_KEY:-$(secret "$DIR/client.key")}"
  mkdir -p "$DIR/run"
  if [ ! -s "$PGH/pg/PG_VERSION" ]; then
    say "making the database cluster in $PGH/pg"
    local pw="$PGH/run/pw"
    (umask 077; echo "$pgpass" > "$pw")
    [ "$(id -u)" -eq 0 ] && chown "$PG_USER_OS" "$pw"
    as_pg "$bin/initdb" -D "$PGH/pg" -U skybat --pwfile="$pw" --auth=scram-sha-256 -E UTF8 >"$DIR/initdb.log" 2>&1 ||
      { say "initdb failed, see $DIR/initdb.log"; rm -f "$pw"; exit 1; }
    rm -f "$pw"
  fi
  if ! as_pg "$bin/pg_ctl" -D "$PGH/pg" status >/dev/null 2>&1; then
    as_pg "$bin/pg_ctl" -D "$PGH/pg" -l "$PGH/run/postgres.log" -w -t 60 \
      -o "-p $PG_PORT -c listen_addresses=127.0.0.1 -k $PGH/run" start >/dev/null ||
      { say "PostgreSQL did not start, see $PGH/run/postgres.log"; exit 1; }
  fi
  export PGPASSWORD="$pgpass"
  if ! "$bin/psql" -h 127.0.0.1 -p "$PG_PORT" -U skybat -d postgres -tAc \
        "SELECT 1 FROM pg_database WHERE datname = 'skybat'" | grep -q 1; then
    "$bin/createdb" -h 127.0.0.1 -p "$PG_PORT" -U skybat skybat
  fi
  local url="http://127.0.0.1:$PORT/parse"
  if ! curl -sf "http://127.0.0.1:$PORT/health" >/dev/null 2>&1; then
    cd "$DIR/run"  # where the server's first log lines go
    # Unprivileged too; its settings come in the environment, never on a command line.
    SKYBAT_SERVER_MASTER_KEY="$master" SKYBAT_CLOUD_KEY="$client" SKYBAT_CLOUD_APP_ID="$APP_ID" \
      SKYBAT_SERVER_PORT="$PORT" SKYBAT_SERVER_LOGS="$PGH/run/logs" \
      SKYBAT_SERVER_DATABASE_URI="postgres://skybat:$pgpass@127.0.0.1:$PG_PORT/skybat" \
      nohup $(node_prefix) node "$ROOT/server/index.js" >"$DIR/run/parse.log" 2>&1 < /dev/null &
    echo $! > "$DIR/run/parse.pid"
    local i
    for i in $(seq 1 120); do
      curl -sf "http://127.0.0.1:$PORT/health" >/dev/null 2>&1 && break
      if ! kill -0 "$(cat "$DIR/run/parse.pid")" 2>/dev/null; then
        say "Parse Server stopped, see $DIR/run/parse.log"; tail -20 "$DIR/run/parse.log" >&2; exit 1
      fi
      sleep 0.5
    done
    curl -sf "http://127.0.0.1:$PORT/health" >/dev/null ||
      { say "Parse Server does not answer, see $DIR/run/parse.log"; exit 1; }
  fi
  # The board answers through the same keys the game holds.
  curl -sf -H "X-Parse-Application-Id: $APP_ID" -H "X-Parse-Client-Key: $client" \
    "$url/classes/HighScore1?limit=0&count=1" >/dev/null ||
    { say "the board does not answer at $url"; exit 1; }
  # Also kept beside the server for the tests that play against it.
  printf 'SKYBAT_CLOUD_URL=%s\nSKYBAT_CLOUD_APP_ID=%s\nSKYBAT_CLOUD_KEY=%s\n' "$url" "$APP_ID" "$client" |
    tee "$DIR/run/env"
}

stop() {
  local bin; bin="$(pg_bin || true)"
  if [ -s "$DIR/run/parse.pid" ]; then
    local pid; pid="$(cat "$DIR/run/parse.pid")"
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid"
      for _ in $(seq 1 40); do kill -0 "$pid" 2>/dev/null || break; sleep 0.25; done
      kill -0 "$pid" 2>/dev/null && kill -9 "$pid"
    fi
    rm -f "$DIR/run/parse.pid"
  fi
  local pgh; pgh="$(pg_home)"
  if [ -n "$bin" ] && [ -s "$pgh/pg/PG_VERSION" ]; then
    as_pg "$bin/pg_ctl" -D "$pgh/pg" status >/dev/null 2>&1 &&
      as_pg "$bin/pg_ctl" -D "$pgh/pg" -m fast -w stop >/dev/null
  fi
  return 0
}

# For ctest's fixture: start the server only when nothing answers yet, and remember that this
# run started it, so the fixture's cleanup stops what it started and nothing else.
fixture_start() {
  if curl -sf "http://127.0.0.1:$PORT/health" >/dev/null 2>&1; then
    rm -f "$DIR/run/fixture.owned"  # someone else's server: theirs to stop
    start
  else
    start
    touch "$DIR/run/fixture.owned"
  fi
}

fixture_stop() {
  [ -e "$DIR/run/fixture.owned" ] || return 0
  rm -f "$DIR/run/fixture.owned"
  stop
}

fill() {
  local cls="$1" n="$2" bin; bin="$(pg_bin)"
  [[ "$cls" =~ ^HighScore[1-4]$ && "$n" =~ ^[0-9]+$ ]] || { say "fill HighScore1..4 COUNT"; exit 2; }
  PGPASSWORD="$(cat "$DIR/db.password")" "$bin/psql" -q -h 127.0.0.1 -p "$PG_PORT" -U skybat -d skybat \
    -v ON_ERROR_STOP=1 -c "INSERT INTO \"$cls\" (\"objectId\", \"createdAt\", \"updatedAt\", \"_rperm\",
      \"_wperm\", \"Score\", \"Name\")
      SELECT 'f' || lpad(i::text, 9, '0'), now(), now(), '{*}', '{}',
             floor(random() * 100000000)::int, 'Filler' || i
      FROM generate_series(1, $n) AS i;
    ANALYZE \"$cls\";" >&2
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  fixture-start) fixture_start ;;
  fixture-stop) fixture_stop ;;
  fill) fill "${2:-}" "${3:-}" ;;
  *) echo "usage: scripts/server.sh start|stop|fixture-start|fixture-stop|fill CLASS N" >&2; exit 2 ;;
esac
