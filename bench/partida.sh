#!/usr/bin/env bash
# A partida do Valorim (com uma tabela de 1.200 meses que não fica
# desatualizada) contra a janela nua do Qt e suas variantes, num Xvfb próprio.
#   partida.sh PARTIDA VALORIM JANELA_NUA VEZES
set -euo pipefail
partida=$1 valorim=$2 nua=$3 vezes=$4
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/tela.sh"

pasta=$(mktemp -d)
trap 'fecha_tudo; rm -rf "$pasta"' EXIT
trap 'exit 130' INT TERM HUP
awk 'BEGIN { for (i = 0; i < 1200; i++)
               printf "%02d/%d/%.4f\r\n", i % 12 + 1, 2000 + int(i / 12), 100 + i * 0.37 }' \
  >"$pasta/indices.tbl"
mkdir "$pasta/trabalho"
printf '%s\r\n' "$pasta/indices.tbl" >"$pasta/trabalho/padrao.tab"
abre_tela "$pasta"
cd "$pasta/trabalho"
export QT_QPA_PLATFORM=xcb

"$partida" Valorim "$vezes" "$valorim" --- "$nua"
if [ "$vezes" -gt 1 ]; then
  echo
  echo "A janela nua com cada peça do Valorim, para ver onde vai a diferença:"
  "$partida" Valorim "$vezes" "$nua" --- "$nua" --fonte --- "$nua" --icone \
    --- "$nua" --icone-png --- "$nua" --traducao --- "$nua" --menu \
    --- "$nua" --menu --menu-do-qt --- "$nua" --controles \
    --- "$nua" --fonte --icone --traducao --menu --controles
fi
