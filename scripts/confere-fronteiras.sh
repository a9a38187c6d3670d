#!/usr/bin/env bash
# Confere que os includes de src/ correm num sentido só: as janelas usam o kit
# (app/) e as tabelas (tables/), e uma janela inclui só as que ela abre; o kit
# não inclui janela, e as tabelas não incluem nem janela nem o kit. Uma
# janela que voltasse a quem a abriu pelo cabeçalho dele formaria um ciclo
# entre as bibliotecas: ela volta por sinais, que quem a abre liga.
#
# Uso: confere-fronteiras.sh [PASTA_SRC]  (sem argumento, o src/ do projeto)
set -euo pipefail
src="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/src}"

janelas=(conversion chooser create editor about memo)

# O que cada pasta pode incluir, além de si mesma.
declare -A pode=(
  [tables]=""
  [app]="tables"
  [conversion]="app tables chooser editor about memo"
  [editor]="app tables chooser"
  [chooser]="app tables create"
  [create]="app tables"
  [about]="app tables"
  [memo]="app tables"
)

# Dentro de uma pasta, a janela aberta não inclui a que a abre: o diálogo de
# valor e a prévia da importação voltam ao editor, e o diálogo de pasta nova
# ao escolhedor, pelos sinais deles. Cada par: arquivo aberto (sem a
# extensão) e cabeçalho de quem o abre.
proibidos=(
  "editor/dialogovalor editor/editor.h"
  "editor/importa editor/editor.h"
  "chooser/pastanova chooser/escolhedor.h"
)

falhas=0
for par in "${proibidos[@]}"; do
  read -r aberto abridor <<< "$par"
  for arquivo in "$src/$aberto.h" "$src/$aberto.cpp"; do
    [ -f "$arquivo" ] || continue
    if grep -qE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$abridor\"" "$arquivo"; then
      echo "${arquivo#"$src"/}: inclui \"$abridor\", o cabeçalho da janela que o abre" >&2
      falhas=$((falhas + 1))
    fi
  done
done

for pasta in "${!pode[@]}"; do
  [ -d "$src/$pasta" ] || continue
  while IFS= read -r linha; do
    arquivo="${linha%%:*}"
    incluido="$(sed -E 's/.*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<< "${linha#*:}")"
    destino="${incluido%%/*}"
    [ "$destino" = "$incluido" ] && continue # "moc", cabeçalhos sem pasta
    [ "$destino" = "$pasta" ] && continue
    conhecido=0
    for outra in tables app "${janelas[@]}"; do
      [ "$destino" = "$outra" ] && conhecido=1
    done
    [ "$conhecido" = 1 ] || continue
    permitido=0
    for alvo in ${pode[$pasta]}; do
      [ "$destino" = "$alvo" ] && permitido=1
    done
    if [ "$permitido" = 0 ]; then
      echo "${arquivo#"$src"/}: inclui \"$incluido\", mas $pasta/ não pode incluir $destino/" >&2
      falhas=$((falhas + 1))
    fi
  done < <(grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' -r "$src/$pasta" \
             --include='*.h' --include='*.cpp' --include='*.in' || true)
done

if [ "$falhas" -gt 0 ]; then
  echo "$falhas include(s) contra o sentido das dependências" >&2
  exit 1
fi
echo "includes no sentido das dependências"
