#!/usr/bin/env bash
# Só pelo teclado, num Xvfb: o menu pelo Alt até "Criar tabela", o nome no
# escolhedor, Tab até "Nova Pasta" e Enter; a pasta nova fechada pelo X da
# barra de título devolve o teclado ao escolhedor, e o próximo Enter em
# "Nova Pasta" abre o diálogo de novo.
#   fecha_pasta_nova.sh VALORIM JANELAX
set -euo pipefail
valorim=$1
janelax=$2
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

prepara_pasta

cd "$pasta/trabalho"
abre_com_tabela "$valorim" "$janelax" '11/2099/100\r\n12/2099/101.5\r\n'

# Alt leva à barra de menus; a seta para a direita, ao menu Editar, e a seta
# para baixo o abre, com o primeiro item, "Criar tabela", marcado. O Editar
# abre à direita do Arquivo, que fica junto da borda esquerda da janela.
read -r x _ < <("$janelax" posicao "$principal") || falha "sem a posição da janela principal"
"$janelax" teclas Alt_L Right Down
menu=$(espera_menu "$janelax" 1 "o menu Editar não abriu pelo Alt")
read -r _ x_menu _ <<<"$menu"
((x_menu - x > 20)) || falha "abriu o menu da ponta esquerda, e não o Editar ($x_menu, janela em $x)"
"$janelax" teclas Return
escolhedor=$(espera_janela "$janelax" Valorim 1 450x340 "o escolhedor não abriu pelo Alt")
espera_foco "$janelax" "$escolhedor" "o escolhedor não recebeu o foco"
"$janelax" digita "nova"
"$janelax" teclas Tab Tab Return
dialogo=$(espera_janela "$janelax" Valorim 3 "a pasta nova não abriu pelo Enter em \"Nova Pasta\"")
espera_foco "$janelax" "$dialogo" "a pasta nova não recebeu o foco"

"$janelax" fecha "$dialogo" || falha "não deu para pedir o fechamento da pasta nova"
espera_janela "$janelax" Valorim 2 "a pasta nova não fechou" >/dev/null
espera_foco "$janelax" "$escolhedor" "o escolhedor não recebeu o foco de volta"
"$janelax" teclas Return
dialogo=$(espera_janela "$janelax" Valorim 3 "o Enter em \"Nova Pasta\" não abriu a pasta nova de novo")
"$janelax" teclas Escape
espera_janela "$janelax" Valorim 2 "o Escape não fechou a pasta nova" >/dev/null
[ -z "$(find . -mindepth 1 -type d)" ] || falha "uma pasta foi criada: $(find . -mindepth 1 -type d)"

espera_foco "$janelax" "$escolhedor" "o Escape não devolveu o foco ao escolhedor"
"$janelax" teclas Shift_L+Tab Shift_L+Tab Escape
principal=$(espera_janela "$janelax" Valorim 1 "o Escape no nome não voltou à janela principal")
fecha_pela_janela "$janelax" "$principal"
echo "ok: a pasta nova fechada pelo X devolve o teclado ao escolhedor"
