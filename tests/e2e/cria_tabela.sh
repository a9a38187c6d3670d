#!/usr/bin/env bash
# Cria uma tabela no Valorim de verdade, num Xvfb, como um usuário: o menu
# Editar > Criar tabela, o nome no escolhedor, os dois meses no diálogo,
# "Criar" e OK na confirmação. Depois confere o arquivo gravado byte a byte e
# que a janela principal voltou sozinha, com a tabela padrão de antes.
#   cria_tabela.sh VALORIM JANELAX
set -euo pipefail
valorim=$1
janelax=$2
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

prepara_pasta

cd "$pasta/trabalho"
# A tabela padrão termina no futuro: sem aviso de tabela desatualizada.
printf '11/2099/100\r\n12/2099/101.5\r\n' >"$pasta/indices.tbl"
printf '%s\r\n' "$pasta/indices.tbl" >padrao.tab
cp "$pasta/indices.tbl" "$pasta/indices.antes"
cp padrao.tab "$pasta/padrao.antes"

abre_programa "$valorim"
principal=$(espera_janela "$janelax" Valorim 1 "a janela principal não apareceu")

# O primeiro menu fica na ponta esquerda da barra; a seta para a direita
# passa ao menu Editar, cujo primeiro item é "Criar tabela".
espera_foco "$janelax" "$principal" "a janela principal não recebeu o foco"
read -r x y < <("$janelax" posicao "$principal") || falha "sem a posição da janela principal"
"$janelax" clica $((x + 12)) $((y + 8)) || falha "o clique no menu não foi"
espera_janela "$janelax" Valorim 2 "o menu Arquivo não abriu" >/dev/null
"$janelax" teclas Right Return || falha "as teclas do menu não foram"

# O escolhedor abre no diretório atual, com o foco na caixa de nome.
escolhedor=$(espera_janela "$janelax" Valorim 1 450x340 "o escolhedor não abriu pelo menu")
espera_foco "$janelax" "$escolhedor" "o escolhedor não recebeu o foco"
"$janelax" digita "nova tabela"
"$janelax" teclas Return

# Uma caixa de cada vez; o último Enter aperta "Criar".
dialogo=$(espera_janela "$janelax" "Criar tabela" 1 "o diálogo de criação não abriu")
espera_foco "$janelax" "$dialogo" "o diálogo de criação não recebeu o foco"
for entrada in 5 1990 100 101,5; do
  "$janelax" digita "$entrada"
  "$janelax" teclas Return
done
"$janelax" teclas Return
confirmacao=$(espera_janela "$janelax" Valorim 3 "a confirmação não apareceu")
espera_foco "$janelax" "$confirmacao" "a confirmação não recebeu o foco"
"$janelax" teclas Return

espera_janela "$janelax" Valorim 1 "o escolhedor não fechou depois da gravação" >/dev/null
"$janelax" espera "Criar tabela" 0 5 >/dev/null || falha "o diálogo de criação não fechou"
[ -f "nova tabela.tbl" ] || falha "a tabela nova não foi gravada: $(ls)"
cmp -s "nova tabela.tbl" <(printf '05/1990/100\r\n06/1990/101.5\r\n') \
  || falha "conteúdo gravado: $(od -c "nova tabela.tbl")"
cmp -s padrao.tab "$pasta/padrao.antes" || falha "padrao.tab mudou"
cmp -s "$pasta/indices.tbl" "$pasta/indices.antes" || falha "a tabela padrão mudou"
kill -0 "$valorim_pid" 2>/dev/null || falha "o programa terminou"

# A janela principal, de volta e habilitada, fecha o programa.
fecha_pela_janela "$janelax" "$principal"
echo "ok: tabela criada"
