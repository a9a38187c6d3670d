#!/usr/bin/env bash
# Instala o que falta, compila e roda todos os testes sem tela (offscreen);
# os de ponta a ponta abrem o programa de verdade dentro do Xvfb. Depois roda
# a suíte de novo compilada com os sanitizadores (build-sanitizadores/);
# VALORIM_SANITIZADORES=0 pula essa segunda rodada.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VALORIM_BUILD:-$raiz/build}"

"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compila.sh"

(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" "$@")

if [ "${VALORIM_SANITIZADORES:-1}" != 0 ]; then
  "$raiz/scripts/testa-sanitizadores.sh" "$@"
fi
