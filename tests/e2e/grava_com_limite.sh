#!/usr/bin/env bash
# O programa de verdade sob um limite de tamanho de arquivo (ulimit -f): o
# editor grava uma tabela maior que o limite. A escrita que passa do limite
# tem de falhar com a mensagem de disco cheio, com o programa vivo, o editor
# aberto com as linhas e a tabela antiga intacta; sem o SIGXFSZ ignorado pelo
# próprio programa, ele morreria ali (código 153).
#   grava_com_limite.sh VALORIM JANELAX
set -euo pipefail
valorim=$1
janelax=$2
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

prepara_pasta
janela() {
  local linhas
  linhas=$("$janelax" espera "$1" "$2" 10) || falha "esperava $2 janela(s) \"$1\"$(vivo)"
  [ "$2" -eq 0 ] || head -n 1 <<<"$linhas" | cut -d' ' -f1
}
vivo() {
  if ! kill -0 "$valorim_pid" 2>/dev/null; then
    local codigo=0
    wait "$valorim_pid" || codigo=$?
    valorim_pid=
    echo ": o programa terminou com o código $codigo"
  fi
}

cd "$pasta/trabalho"
# 300 meses, no futuro (sem aviso de tabela desatualizada): uns 4 KiB, mais
# que o limite de 2 KiB.
for ((i = 0; i < 300; i++)); do
  printf '%02d/%d/%d\r\n' $((i % 12 + 1)) $((2099 + i / 12)) $((100 + i))
done >"$pasta/indices.tbl"
printf '%s\r\n' "$pasta/indices.tbl" >padrao.tab
antes=$(od -An -tx1 "$pasta/indices.tbl")

abre_tela "$pasta" || falha "sem Xvfb"
# Só o programa fica sob o limite (o log dele fica de fora: /dev/null).
(
  ulimit -f 2
  QT_QPA_PLATFORM=xcb exec "$valorim" >/dev/null 2>&1
) &
valorim_pid=$!
principal=$(janela Valorim 1)

# Editar › Editar tabela padrão, como em edita_tabela.sh.
read -r x y < <("$janelax" posicao "$principal") || falha "sem a posição da janela principal"
"$janelax" clica $((x + 20)) $((y + 8))
"$janelax" teclas Right Down Return
janela Valorim 0
editor=$(janela "Editar Tabela Padrão" 1)

# Um clique na primeira linha dá o foco à lista; sete Tabs levam a "Gravar e
# Sair".
read -r x y < <("$janelax" posicao "$editor") || falha "sem a posição do editor"
"$janelax" clica $((x + 40)) $((y + 72))
"$janelax" teclas Tab Tab Tab Tab Tab Tab Tab Return

# A caixa de mensagem (a de disco cheio) sobre o editor, que fica aberto.
janela Valorim 1 >/dev/null
janela "Editar Tabela Padrão" 1 >/dev/null
[ -z "$(vivo)" ] || falha "o programa morreu na gravação$(vivo)"
depois=$(od -An -tx1 "$pasta/indices.tbl")
[ "$antes" = "$depois" ] || falha "a tabela mudou com a gravação que falhou"
echo "ok: limite de tamanho dá mensagem, o programa continua e a tabela fica"
