#!/usr/bin/env bash
# Refaz o retrato da janela principal com uma tabela de 03/1986 a 05/1997
# carregada, num Xvfb próprio. Sem argumento grava docs/valorim.png.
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

# Índices de preços aproximados da época, na moeda de cada mês: nas trocas de
# moeda (01/1989, 08/1993, 07/1994) o índice cai na mesma proporção do corte.
awk 'BEGIN {
  taxa[1986] = "0 0 0.8 0.8 0.5 1.1 1.2 1.4 1.1 1.5 3.3 7.3"
  taxa[1987] = "16.8 13.9 14.4 21.0 23.2 21.4 3.1 6.4 5.7 9.2 12.8 14.1"
  taxa[1988] = "16.5 18.0 16.0 19.3 17.8 19.5 24.0 20.7 24.0 27.3 26.9 28.8"
  taxa[1989] = "70.3 3.6 6.1 7.3 9.9 24.8 28.8 29.3 35.9 37.6 41.4 53.5"
  taxa[1990] = "56.1 72.8 84.3 15.5 7.6 11.6 12.4 12.0 12.8 14.2 17.5 16.5"
  taxa[1991] = "19.9 21.1 7.2 8.7 6.5 9.9 12.8 15.5 16.2 25.9 25.8 22.1"
  taxa[1992] = "24.8 24.8 20.7 18.5 22.4 21.4 21.6 22.3 23.6 26.1 22.9 23.7"
  taxa[1993] = "28.7 26.5 27.8 28.3 32.3 30.1 31.0 32.9 36.2 35.1 36.2 37.7"
  taxa[1994] = "41.3 40.3 42.8 42.7 44.0 47.4 6.8 1.9 1.5 2.6 2.8 1.7"
  taxa[1995] = "1.7 1.0 1.6 2.4 2.7 2.3 2.4 1.0 1.2 1.3 1.3 1.2"
  taxa[1996] = "1.3 1.0 0.4 0.3 1.2 1.2 1.1 0.4 0.1 0.2 0.3 0.5"
  taxa[1997] = "1.2 0.5 0.5 0.9 0.4"
  corte["01/1989"] = 1000; corte["08/1993"] = 1000; corte["07/1994"] = 2750
  indice = 100
  for (ano = 1986; ano <= 1997; ano++) {
    n = split(taxa[ano], t, " ")
    for (m = 1; m <= n; m++) {
      if (ano == 1986 && m < 3) continue
      chave = sprintf("%02d/%d", m, ano)
      if (!(ano == 1986 && m == 3)) indice *= 1 + t[m] / 100
      if (chave in corte) indice /= corte[chave]
      printf "%s/%s\r\n", chave, sprintf(indice >= 1000 ? "%.2f" : "%.4f", indice)
    }
  }
}' >"$pasta/tabelas/indices.tbl"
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
