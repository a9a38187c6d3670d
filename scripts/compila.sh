#!/usr/bin/env bash
# Configura e compila o Valorim e seus testes em build/.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VALORIM_BUILD:-$raiz/build}"

# VALORIM_CMAKE_ARGS leva opções a mais para o CMake (o CI liga
# -DVALORIM_AVISOS_COMO_ERROS=ON).
read -r -a extras <<< "${VALORIM_CMAKE_ARGS:-}"
cmake -S "$raiz" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extras[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
