#!/usr/bin/env bash
# Instala o que falta, compila e roda todos os testes sem tela (offscreen);
# os de ponta a ponta abrem o programa de verdade dentro do Xvfb.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VALORIM_BUILD:-$raiz/build}"

"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compila.sh"

cd "$build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
