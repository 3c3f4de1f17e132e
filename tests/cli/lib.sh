# Helpers of the command-line tests: run a command, keep its exit code and its output.
set -u
failures=0
# run NAME CMD...: runs CMD with stdout in $work/NAME.out and stderr in $work/NAME.err; sets rc.
run() {
  name=$1
  shift
  "$@" >"$work/$name.out" 2>"$work/$name.err"
  rc=$?
}
fail() {
  echo "FAIL $*" >&2
  failures=$((failures + 1))
}
# expect_rc NAME CODE
expect_rc() {
  [ "$rc" -eq "$2" ] || fail "$1: exit code $rc, wanted $2; stderr: $(head -c 600 "$work/$1.err")"
}
# expect_in NAME FILE-SUFFIX REGEX
expect_in() {
  grep -Eq -- "$3" "$work/$1.$2" || fail "$1: no /$3/ in std$2: $(head -c 600 "$work/$1.$2")"
}
expect_not_in() {
  ! grep -Eq -- "$3" "$work/$1.$2" || fail "$1: /$3/ in std$2: $(grep -E -- "$3" "$work/$1.$2" | head -3)"
}
# expect_lines NAME FILE-SUFFIX N
expect_lines() {
  n=$(wc -l <"$work/$1.$2")
  [ "$n" -eq "$3" ] || fail "$1: $n lines on std$2, wanted $3: $(head -c 600 "$work/$1.$2")"
}
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
  exit 0
}
