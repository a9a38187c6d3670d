#!/usr/bin/env bash
# Refaz o retrato da janela principal com a tabela oficial do IPCA de dados/
# carregada e uma primeira conta feita, num Xvfb próprio. Sem argumento grava
# docs/valorim.png.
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

# As linhas da tabela oficial do IPCA de 07/1994 em diante: a janela abre no
# primeiro mês dela, o primeiro do real.
awk -F / '$2 * 12 + $1 >= 1994 * 12 + 7' "$raiz/dados/ipca.tbl" >"$pasta/tabelas/ipca.tbl"
printf '%s\r\n' "$pasta/tabelas/ipca.tbl" >"$pasta/trabalho/padrao.tab"

abre_tela "$pasta"
cd "$pasta/trabalho"
# Em português do Brasil, como o usuário o vê.
export LC_ALL=pt_BR.UTF-8 LANG=pt_BR.UTF-8
abre_valorim "$build/src/valorim"

# Depois do último mês da tabela o programa avisa que ela está desatualizada:
# são duas janelas "Valorim", e a caixa de aviso é a de menor área.
ultimo=$(tail -n 1 "$pasta/tabelas/ipca.tbl" | awk -F / '{ print $2 $1 }')
if [ "$(date +%Y%m)" -gt "$ultimo" ]; then
  janelas=$("$janelax" espera Valorim 2 20)
  principal=$(awk '{ print $2 * $3, $1 }' <<<"$janelas" | sort -n | tail -n 1 | cut -d ' ' -f 2)
  aviso=$(awk '{ print $2 * $3, $1 }' <<<"$janelas" | sort -n | head -n 1 | cut -d ' ' -f 2)
  "$janelax" fecha "$aviso"
fi
read -r principal _ altura < <("$janelax" espera Valorim 1 10)
# Uma primeira conta: um clique na caixa do valor (3000, 1680 twips, na área
# de 4320 twips abaixo do menu), 1000 e Enter: R$ 1.000 de 07/1994 até hoje.
read -r x y < <("$janelax" posicao "$principal")
"$janelax" clica $((x + 250)) $((y + altura - 288 + 122))
"$janelax" foco "$principal" 10
"$janelax" digita 1000
"$janelax" teclas Return
# Tempo para a janela principal se redesenhar onde a caixa estava.
sleep 1
mkdir -p "$(dirname "$saida")"
"$janelax" captura "$principal" "$saida"
"$janelax" fecha "$principal"
espera_fim 10
echo "Gravado: $saida"
