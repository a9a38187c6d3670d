#!/usr/bin/env bash
# O editor de tabelas de verdade, num Xvfb: abre pelo menu "Editar tabela
# padrão", confere que o 1 com Shift (tecla física do 1) dá "1 ou 0", muda o
# índice da primeira linha pelo diálogo de valor, grava e confere o arquivo no
# disco, byte a byte.
#   edita_tabela.sh VALORIM JANELAX
set -euo pipefail
valorim=$1
janelax=$2
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

prepara_pasta
# Espera QUANTAS janelas visíveis com o TÍTULO e escreve o id da primeira.
janela() {
  local linhas
  linhas=$("$janelax" espera "$1" "$2" 10) || falha "esperava $2 janela(s) \"$1\""
  [ "$2" -eq 0 ] || head -n 1 <<<"$linhas" | cut -d' ' -f1
}

cd "$pasta/trabalho"
# Termina no futuro: sem aviso de tabela desatualizada. Sem CR LF no fim da
# última linha, que o editor lista assim mesmo.
printf '11/2099/100\r\n12/2099/101.5' >"$pasta/indices.tbl"
printf '%s\r\n' "$pasta/indices.tbl" >padrao.tab

abre_programa "$valorim"
principal=$(janela Valorim 1)

# O menu Arquivo pelo mouse; dali a seta leva ao menu Editar, onde o segundo
# item é "Editar tabela padrão".
read -r x y < <("$janelax" posicao "$principal") || falha "sem a posição da janela principal"
"$janelax" clica $((x + 20)) $((y + 8))
"$janelax" teclas Right Down Return
janela Valorim 0
editor=$(janela "Editar Tabela Padrão" 1)

# Shift+1 é a tecla do 1: a caixa "1 ou 0", e não o diálogo de valor.
"$janelax" teclas Shift_L+1
janela Valorim 1 >/dev/null
janela "Modificar valores" 0
"$janelax" teclas Return
janela Valorim 0

# Sem gerenciador de janelas, o foco do X não volta sozinho ao editor quando a
# caixa fecha: um clique na primeira linha o traz. Enter na lista abre o
# diálogo nela; o novo índice com vírgula decimal vira ponto.
read -r x y < <("$janelax" posicao "$editor") || falha "sem a posição do editor"
"$janelax" clica $((x + 40)) $((y + 72))
"$janelax" teclas Return
janela "Modificar valores" 1 >/dev/null
"$janelax" teclas End BackSpace BackSpace BackSpace 9 9 comma 5 Return
janela "Modificar valores" 0

# Do foco na lista, sete Tabs levam a "Gravar e Sair" (passando por
# "Importar…", depois de "Apagar").
"$janelax" teclas Tab Tab Tab Tab Tab Tab Tab Return
janela "Editar Tabela Padrão" 0
principal=$(janela Valorim 1)

esperado=$(printf '11/2099/99.5\r\n12/2099/101.5\r\n' | od -An -tx1)
gravado=$(od -An -tx1 "$pasta/indices.tbl")
[ "$gravado" = "$esperado" ] || falha "a tabela gravada difere:$(printf '\n')$gravado"

fecha_pela_janela "$janelax" "$principal"
echo "ok: tabela editada e gravada"
