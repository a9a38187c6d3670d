#!/usr/bin/env bash
# Refaz o retrato da janela principal com a tabela do IPCA de 03/1986 a
# 05/1997 carregada, num Xvfb próprio. Sem argumento grava docs/valorim.png.
#   scripts/captura-tela.sh [ARQUIVO.png]
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VALORIM_BUILD:-$raiz/build}"
saida="$(realpath -m "${1:-$raiz/docs/valorim.png}")"

"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compila.sh"
janelax="$build/tests/e2e/janelax"
source "$raiz/tests/e2e/tela.sh"

pasta=$(mktemp -d "${TMPDIR:-/tmp}/valorim.XXXXXX")
trap 'fecha_tudo; rm -rf "$pasta"' EXIT
trap 'exit 130' INT TERM HUP
mkdir "$pasta/tabelas" "$pasta/trabalho"

# As linhas de 03/1986 a 05/1997 da tabela oficial do IPCA (dados/): fatores
# em reais, com as trocas de moeda embutidas.
awk -F / '{ n = $2 * 12 + $1 } n >= 1986 * 12 + 3 && n <= 1997 * 12 + 5' \
  "$raiz/dados/ipca.tbl" >"$pasta/tabelas/indices.tbl"
printf '%s\r\n' "$pasta/tabelas/indices.tbl" >"$pasta/trabalho/padrao.tab"

abre_tela "$pasta"
cd "$pasta/trabalho"
abre_valorim "$build/src/valorim"

# Com a tabela terminada em 1997 o programa avisa que ela está desatualizada:
# são duas janelas "Valorim", e a caixa de aviso é a de menor área.
janelas=$("$janelax" espera Valorim 2 20)
principal=$(awk '{ print $2 * $3, $1 }' <<<"$janelas" | sort -n | tail -n 1 | cut -d ' ' -f 2)
aviso=$(awk '{ print $2 * $3, $1 }' <<<"$janelas" | sort -n | head -n 1 | cut -d ' ' -f 2)
"$janelax" fecha "$aviso"
restante=$("$janelax" espera Valorim 1 10)
[ "${restante%% *}" = "$principal" ] || { echo "sobrou a janela errada" >&2; exit 1; }
# Tempo para a janela principal se redesenhar onde a caixa estava.
sleep 1
mkdir -p "$(dirname "$saida")"
"$janelax" captura "$principal" "$saida"
"$janelax" fecha "$principal"
espera_fim 10
echo "Gravado: $saida"
