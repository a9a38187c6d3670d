#!/usr/bin/env bash
# O ano digitado algarismo por algarismo, num Xvfb, com as caixas de mensagem
# de verdade que a busca uma tecla atrás mostra enquanto o ano está pela
# metade. Cada caixa é fechada pelo Enter e o foco volta à janela principal
# como o gerenciador de janelas o devolve; o ano tem de chegar inteiro a
# "1996", e não a "6" com "Entre o ano com quatro números!" no Enter.
#   digita_ano.sh VALORIM JANELAX
set -euo pipefail
valorim=$1
janelax=$2
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

prepara_pasta

cd "$pasta/trabalho"
# Termina no futuro: sem aviso de tabela desatualizada. Começa em 11/1995, e
# 11/1996 está na tabela.
abre_com_tabela "$valorim" "$janelax" '11/1995/2\r\n11/1996/4\r\n12/2099/3\r\n'

# O foco começa no mês; o Tab leva ao ano com "1995" selecionado, e o 1 o
# substitui (a busca, por "1995", acha a linha).
"$janelax" teclas Tab 1

# Cada algarismo seguinte busca o ano pela metade ("1", "19", "199"), que não
# está na tabela: uma caixa de mensagem, fechada pelo Enter; o programa
# devolve o foco à janela principal (sem gerenciador de janelas no Xvfb, ninguém
# mais o faria).
for algarismo in 9 9 6; do
  "$janelax" teclas "$algarismo"
  caixa=$(espera_janela "$janelax" Valorim 2 "a busca por um ano pela metade não mostrou a caixa")
  espera_foco "$janelax" "$caixa" "a caixa de mensagem não recebeu o foco"
  "$janelax" teclas Return
  espera_janela "$janelax" Valorim 1 "a caixa de mensagem não fechou" >/dev/null
  espera_foco "$janelax" "$principal" "o foco não voltou à janela principal"
done

# Enter com "1996": o ano é aceito, sem mensagem, e o foco vai ao valor. Com
# o ano perdido ("6"), viria "Entre o ano com quatro números!", que, modal,
# não deixaria o menu abrir o escolhedor.
"$janelax" teclas Return
read -r x y < <("$janelax" posicao "$principal") || falha "sem a posição da janela principal"
"$janelax" clica $((x + 20)) $((y + 8)) || falha "o clique no menu não foi"
"$janelax" teclas Down Return || falha "as teclas do menu não foram"
escolhedor=$(espera_janela "$janelax" Valorim 1 450x340 \
  "o escolhedor não abriu: o Enter no ano deu uma mensagem (o ano digitado se perdeu)")

"$janelax" fecha "$escolhedor" || falha "não deu para fechar o escolhedor"
principal=$(espera_janela "$janelax" Valorim 1 "a janela principal não voltou")
fecha_pela_janela "$janelax" "$principal"
echo "ok: o ano digitado entre as caixas de mensagem chegou inteiro"
