#!/usr/bin/env bash
# Abre o Valorim de verdade num Xvfb e, como o usuário, escolhe no menu
# Arquivo "Definir Tabela Padrão", passa com Tab à lista de tabelas, vai à
# última com End e a torna padrão com Enter. O "padrao.tab" tem de apontar a
# tabela escolhida, a janela principal tem de voltar e o programa, fechado
# pelo X da barra de título, tem de terminar com 0.
#   escolhe_padrao.sh VALORIM JANELAX
set -euo pipefail
valorim=$1
janelax=$2
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

prepara_pasta

trabalho="$pasta/trabalho"
cd "$trabalho"
# Tabelas que terminam no futuro: sem aviso de tabela desatualizada.
printf '11/2099/100\r\n12/2099/101.5\r\n' >"$trabalho/atual.tbl"
printf '11/2098/100\r\n12/2098/102\r\n' >"$trabalho/nova.tbl"
printf '%s\r\n' "$trabalho/atual.tbl" >padrao.tab

abre_programa "$valorim"

read -r principal largura altura < <("$janelax" espera Valorim 1 20) \
  || falha "a janela principal não apareceu"
read -r x y < <("$janelax" posicao "$principal") || falha "sem a posição da janela principal"

# O menu Arquivo é o primeiro da barra, no alto da janela; nele, a seta para
# baixo marca "Definir Tabela Padrão" e Enter o escolhe.
"$janelax" clica $((x + 20)) $((y + 8)) || falha "o clique no menu não foi"
"$janelax" teclas Down Return || falha "as teclas do menu não foram"

read -r escolhedor largura2 altura2 < <("$janelax" espera Valorim 1 10) \
  || falha "o escolhedor não apareceu sozinho"
[ "$escolhedor" != "$principal" ] || falha "a janela principal continuou à vista"
[ "$largura2" -eq 450 ] && [ "$altura2" -eq 340 ] \
  || falha "o escolhedor tem ${largura2}x${altura2}, e não 450x340"

# O foco começa na lista de unidades: Tab, Tab chegam à lista de tabelas.
"$janelax" teclas Tab Tab End Return || falha "as teclas do escolhedor não foram"

esperado=$(printf '%s\r\n' "$trabalho/nova.tbl")
for ((i = 0; i < 100; i++)); do
  [ "$(cat padrao.tab)" = "$esperado" ] && break
  sleep 0.1
done
[ "$(cat padrao.tab)" = "$esperado" ] \
  || falha "padrao.tab ficou com $(od -c padrao.tab | head -3)"

read -r volta largura3 altura3 < <("$janelax" espera Valorim 1 10) \
  || falha "a janela principal não voltou"
[ "$volta" = "$principal" ] && [ "$largura3" -eq "$largura" ] && [ "$altura3" -eq "$altura" ] \
  || falha "voltou outra janela: $volta ${largura3}x${altura3}"

fecha_pela_janela "$janelax" "$principal"
echo "ok: tabela padrão trocada pelo escolhedor"
