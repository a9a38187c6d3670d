#!/usr/bin/env bash
# A memória de cálculo de verdade, num Xvfb: calcula um valor na principal,
# abre a memória pelo menu Arquivo (a linha da principal já vem nela), inclui
# outro valor pelo teclado e salva o PDF pelo diálogo de arquivo, no nome que
# ele propõe, na pasta de documentos. O texto do PDF, tirado pelo pdftotext,
# tem de trazer as linhas, o total e a regra.
#   memoria_pdf.sh VALORIM JANELAX
set -euo pipefail
valorim=$1
janelax=$2
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"
command -v pdftotext >/dev/null || { echo "pdftotext não encontrado: rode scripts/dependencias.sh" >&2; exit 1; }

prepara_pasta
# Uma casa própria, com a pasta de documentos, e o dinheiro em português.
export HOME="$pasta/casa" XDG_CONFIG_HOME="$pasta/casa/.config"
mkdir -p "$HOME/Documents"
export LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8

cd "$pasta/trabalho"
# Termina no futuro: sem aviso de tabela desatualizada.
abre_com_tabela "$valorim" "$janelax" '11/2099/100\r\n12/2099/101.5\r\n'

# Mês 11, ano 2099, valor 1000: Enter em cada caixa.
"$janelax" teclas Return Return
"$janelax" digita 1000
"$janelax" teclas Return

# Arquivo › Memória de cálculo…, o segundo item do menu.
read -r x y < <("$janelax" posicao "$principal") || falha "sem a posição da janela principal"
"$janelax" clica $((x + 20)) $((y + 8))
"$janelax" teclas Down Down Return
memo=$(espera_janela "$janelax" "Memória de cálculo" 1 "a memória não apareceu")
espera_foco "$janelax" "$memo" "a memória não recebeu o foco"

# Outro valor: 12/2099, 500, Enter; o foco volta ao mês.
"$janelax" teclas 1 2 slash 2 0 9 9 Tab
"$janelax" digita 500
"$janelax" teclas Return

# Do mês, nove Tabs levam a "Salvar PDF…"; no diálogo, Enter aceita o nome
# proposto.
"$janelax" teclas Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
dialogo=$(espera_janela "$janelax" "Salvar PDF" 1 "o diálogo de salvar não apareceu")
espera_foco "$janelax" "$dialogo" "o diálogo de salvar não recebeu o foco"
"$janelax" teclas Return

# O nome leva a data do programa; procurado pelo começo, vale também se a
# meia-noite passar no meio do teste.
pdf=
for ((i = 0; i < 100; i++)); do
  pdf=$(ls "$HOME"/Documents/memoria-de-calculo-*.pdf 2>/dev/null | head -n 1)
  [ -n "$pdf" ] && [ -s "$pdf" ] && break
  sleep 0.1
done
[ -s "$pdf" ] || falha "o PDF não foi salvo em $pdf: $(ls -la "$HOME/Documents")"

texto=$(pdftotext -layout "$pdf" - | tr -s ' ')
for esperado in \
  "Memória de cálculo" \
  "Tabela: $pasta/indices.tbl, de 11/2099 a 12/2099." \
  "Mês final: 12/2099 (fator 101,5)." \
  "11/2099 REAIS R$ 1.000,00 100 1,015 1,50 % R$ 1.015,00" \
  "12/2099 REAIS R$ 500,00 101,5 1 0,00 % R$ 500,00" \
  "Total atualizado em 12/2099: R$ 1.515,00" \
  "Regra: valor ÷ fator do mês × fator do mês final; os fatores embutem as trocas de moeda." \
  "Folha 1 de 1"; do
  grep -qF -- "$esperado" <<<"$texto" || falha "o PDF não traz \"$esperado\":$(printf '\n')$texto"
done
kill -0 "$valorim_pid" 2>/dev/null || falha "o programa terminou"
echo "ok: memória salva em PDF"
