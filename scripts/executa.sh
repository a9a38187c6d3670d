#!/usr/bin/env bash
# Instala o que falta, compila e abre o Valorim. Onde já há um "padrao.tab"
# o programa abre ali mesmo; sem ele, abre em build/exemplo/, cuja tabela
# padrão é uma cópia da tabela oficial do IPCA.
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

build="${VALORIM_BUILD:-$raiz/build}"
if [ ! -e padrao.tab ]; then
  # Cópia só de leitura, refeita quando difere: a tabela de dados/ fica
  # intacta, como a instalada pelo pacote.
  exemplo="$build/exemplo"
  mkdir -p "$exemplo"
  if ! cmp -s "$raiz/dados/ipca.tbl" "$exemplo/ipca.tbl"; then
    rm -f "$exemplo/ipca.tbl"
    install -m 444 "$raiz/dados/ipca.tbl" "$exemplo/ipca.tbl"
  fi
  printf '%s\r\n' "$exemplo/ipca.tbl" >"$exemplo/padrao.tab"
  echo "Sem padrao.tab aqui: abrindo em $exemplo, com a tabela oficial do IPCA (cópia só de leitura) como padrão."
  cd "$exemplo"
fi
exec "$build/src/valorim" "$@"
