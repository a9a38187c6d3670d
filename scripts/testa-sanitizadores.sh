#!/usr/bin/env bash
# Compila tudo com AddressSanitizer e UndefinedBehaviorSanitizer em
# build-sanitizadores/ e roda a suíte inteira. Qualquer relato dos
# sanitizadores (acesso inválido, vazamento, comportamento indefinido)
# derruba o teste. Argumentos extras vão para o ctest.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VALORIM_BUILD_SANITIZADORES:-$raiz/build-sanitizadores}"

"$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVALORIM_SANITIZADORES=ON -DVALORIM_AVISOS_COMO_ERROS=ON >/dev/null
cmake --build "$build" --parallel "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$raiz/scripts/lsan-bibliotecas.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
