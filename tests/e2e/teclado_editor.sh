#!/usr/bin/env bash
# O editor só pelo teclado, num Xvfb: Alt+E abre o menu Editar e ali "Editar
# tabela padrão"; End leva à última linha, "Adicionar" inclui o mês depois
# dela com um valor, Home volta à primeira e Delete a apaga (Enter no "Sim"),
# e "Gravar e Sair" grava; o arquivo é conferido byte a byte.
#   teclado_editor.sh VALORIM JANELAX
set -euo pipefail
valorim=$1
janelax=$2
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

prepara_pasta
cd "$pasta/trabalho"
abre_com_tabela "$valorim" "$janelax" '11/2099/100\r\n12/2099/101.5\r\n'

# Alt+E abre o menu Editar com o primeiro item destacado; o segundo é "Editar
# tabela padrão".
"$janelax" teclas Alt_L+e
espera_menu "$janelax" 1 "o menu Editar não abriu pelo Alt+E" >/dev/null
"$janelax" teclas Down Return
editor=$(espera_janela "$janelax" "Editar Tabela Padrão" 1 "o editor não abriu pelo Alt+E")
espera_foco "$janelax" "$editor" "o editor não recebeu o foco"

# End vai à última linha; da lista, dois Tabs levam a "Adicionar".
"$janelax" teclas End Tab Tab Return
espera_janela "$janelax" "Modificar valores" 1 "Adicionar não abriu o diálogo de valor" >/dev/null
"$janelax" digita "102"
"$janelax" teclas Return
espera_janela "$janelax" "Modificar valores" 0 "o Ok não fechou o diálogo de valor" >/dev/null
espera_foco "$janelax" "$editor" "o editor não recebeu o foco de volta"

# O foco voltou a "Adicionar": dois Shift+Tab o levam à lista, Home vai à
# primeira linha e Delete pergunta; Enter responde "Sim".
"$janelax" teclas Shift_L+Tab Shift_L+Tab Home Delete
espera_janela "$janelax" Valorim 1 "Delete não perguntou" >/dev/null
"$janelax" teclas Return
espera_janela "$janelax" Valorim 0 "a pergunta não fechou" >/dev/null
espera_foco "$janelax" "$editor" "o editor não recebeu o foco de volta depois da pergunta"

# Do foco na lista, sete Tabs levam a "Gravar e Sair" (passando por
# "Importar…").
"$janelax" teclas Tab Tab Tab Tab Tab Tab Tab Return
espera_janela "$janelax" "Editar Tabela Padrão" 0 "o editor não fechou ao gravar" >/dev/null
principal=$(espera_janela "$janelax" Valorim 1 "a janela principal não voltou")

esperado=$(printf '12/2099/101.5\r\n01/2100/102\r\n' | od -An -tx1)
gravado=$(od -An -tx1 "$pasta/indices.tbl")
[ "$gravado" = "$esperado" ] || falha "a tabela gravada difere:$(printf '\n')$gravado"

fecha_pela_janela "$janelax" "$principal"
echo "ok: o editor só pelo teclado"
