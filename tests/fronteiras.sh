#!/usr/bin/env bash
# A conferência dos includes recusa cada sentido proibido numa árvore pequena
# feita aqui, e aceita a mesma árvore sem ele.
set -euo pipefail
confere="$1"
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT

arvore() {
  rm -rf "$pasta/src"
  mkdir -p "$pasta"/src/{tables,app,conversion,chooser,create,editor,about,memo}
  echo '#include "tables/erro.h"' > "$pasta/src/app/janela.h"
  printf '#include "chooser/moeda2.h"\n#include "editor/moeda3.h"\n' > "$pasta/src/conversion/moedas.cpp"
  echo '#include "chooser/moeda2.h"' > "$pasta/src/editor/moeda3.cpp"
  echo '#include "create/moeda6.h"' > "$pasta/src/chooser/moeda2.cpp"
  echo '#include "app/retorno.h"' > "$pasta/src/create/moeda6.cpp"
  printf '#include "editor/moeda4.h"\n#include "editor/importa.h"\n' >> "$pasta/src/editor/moeda3.cpp"
  echo '#include "chooser/moeda5.h"' >> "$pasta/src/chooser/moeda2.cpp"
}

arvore
"$confere" "$pasta/src" > /dev/null

falhou=0
recusa() {
  local nome="$1" arquivo="$2" include="$3"
  arvore
  echo "#include \"$include\"" >> "$pasta/src/$arquivo"
  if "$confere" "$pasta/src" 2> "$pasta/saida" > /dev/null; then
    echo "não recusou: $nome ($arquivo inclui $include)" >&2
    falhou=1
  elif ! grep -qF "$arquivo" "$pasta/saida"; then
    echo "recusou sem nomear $arquivo: $(cat "$pasta/saida")" >&2
    falhou=1
  fi
}

recusa "o kit inclui uma janela" app/janela.h conversion/moedas.h
recusa "as tabelas incluem o kit" tables/erro.h app/plataforma.h
recusa "as tabelas incluem uma janela" tables/erro.h editor/moeda3.h
recusa "o escolhedor inclui a principal" chooser/moeda2.cpp conversion/moedas.h
recusa "o escolhedor inclui o editor" chooser/moeda2.cpp editor/moeda3.h
recusa "a criação inclui o escolhedor" create/moeda6.cpp chooser/moeda2.h
recusa "o Sobre inclui a principal" about/moeda7.cpp conversion/moedas.h
recusa "o editor inclui a principal" editor/moeda3.cpp conversion/moedas.h
recusa "a memória inclui a principal" memo/memoria.cpp conversion/moedas.h
recusa "o diálogo de valor inclui o editor" editor/moeda4.cpp editor/moeda3.h
recusa "a prévia da importação inclui o editor" editor/importa.h editor/moeda3.h
recusa "a pasta nova inclui o escolhedor" chooser/moeda5.cpp chooser/moeda2.h
exit "$falhou"
