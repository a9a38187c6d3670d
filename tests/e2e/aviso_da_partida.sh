#!/usr/bin/env bash
# A partida com uma tabela desatualizada: o aviso aparece sobre a janela
# principal e, fechado pelo Enter, a janela fica ativa com o mês inicial
# selecionado; o mês digitado substitui o carregado ("03", não "0103").
#   aviso_da_partida.sh VALORIM JANELAX
set -euo pipefail
valorim=$1
janelax=$2
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

prepara_pasta
cd "$pasta/trabalho"
printf '01/1990/2\r\n02/1990/4\r\n03/1990/5\r\n' >"$pasta/indices.tbl"
printf '%s\r\n' "$pasta/indices.tbl" >padrao.tab
abre_programa "$valorim"

# A principal e o aviso: o aviso é a menor das duas janelas.
janelas=$("$janelax" espera Valorim 2 20) || falha "o aviso de tabela desatualizada não apareceu"
aviso=$(awk '{ print $2 * $3, $1 }' <<<"$janelas" | sort -n | head -n 1 | cut -d ' ' -f 2)
espera_foco "$janelax" "$aviso" "o aviso não recebeu o foco"
"$janelax" teclas Return
principal=$(espera_janela "$janelax" Valorim 1 "o aviso não fechou")
espera_foco "$janelax" "$principal" "a janela principal não recebeu o foco de volta"

# Enter com "03": o mês é aceito, sem mensagem. Com o texto carregado ainda
# lá ("0103"), viria "Entre o mês de <01 - 12>", que, modal, não deixaria o
# menu abrir o escolhedor.
"$janelax" digita 03
"$janelax" teclas Return
read -r x y < <("$janelax" posicao "$principal") || falha "sem a posição da janela principal"
"$janelax" clica $((x + 20)) $((y + 8)) || falha "o clique no menu não foi"
"$janelax" teclas Down Return || falha "as teclas do menu não foram"
escolhedor=$(espera_janela "$janelax" Valorim 1 450x340 \
  "o escolhedor não abriu: o mês digitado juntou-se ao carregado e deu uma mensagem")

"$janelax" fecha "$escolhedor" || falha "não deu para fechar o escolhedor"
principal=$(espera_janela "$janelax" Valorim 1 "a janela principal não voltou")
fecha_pela_janela "$janelax" "$principal"
echo "ok: depois do aviso da partida o mês digitado substituiu o carregado"
