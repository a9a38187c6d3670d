#!/usr/bin/env bash
# Instala o que falta, compila e abre o Valorim.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compila.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "O Valorim é um programa de janelas e não há tela gráfica nesta sessão" >&2
  echo "(DISPLAY e WAYLAND_DISPLAY estão vazios). Rode-o numa sessão gráfica," >&2
  echo "ou, para só ver as janelas, dentro do Xvfb: xvfb-run -a $0" >&2
  exit 1
fi

exec "${VALORIM_BUILD:-$raiz/build}/src/valorim" "$@"
