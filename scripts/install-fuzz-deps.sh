#!/bin/sh
# Installs clang and its libFuzzer runtime, needed only for the fuzz targets (fuzz/run.sh).
exec "$(dirname "$0")/install-deps.sh" clang libclang-rt-dev
