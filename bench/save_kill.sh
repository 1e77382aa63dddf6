#!/bin/sh
# Kills a saving game 1000 times at random moments (four children side by side, 250 kills each) and
# prints how often the main file or its backup loaded afterwards. Run after `make build`.
set -eu
tests="$(dirname "$0")/../build/default/zoo_tests"
for part in 0 1 2 3; do
  ZOO_SAVE_KILLS=250 "$tests" --gtest_filter="Parts/SaveKill.AKilledSaveLeavesTheMainFileOrItsBackupToLoad/$part" |
    grep -E "kills:|FAILED|PASSED" &
done
wait
