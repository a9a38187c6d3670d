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
  printf '#include "chooser/escolhedor.h"\n#include "editor/editor.h"\n' > "$pasta/src/conversion/principal.cpp"
  echo '#include "chooser/escolhedor.h"' > "$pasta/src/editor/editor.cpp"
  echo '#include "create/criacao.h"' > "$pasta/src/chooser/escolhedor.cpp"
  echo '#include "app/janela.h"' > "$pasta/src/create/criacao.cpp"
  printf '#include "editor/dialogovalor.h"\n#include "editor/importa.h"\n' >> "$pasta/src/editor/editor.cpp"
  echo '#include "chooser/pastanova.h"' >> "$pasta/src/chooser/escolhedor.cpp"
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

recusa "o kit inclui uma janela" app/janela.h conversion/principal.h
recusa "as tabelas incluem o kit" tables/erro.h app/plataforma.h
recusa "as tabelas incluem uma janela" tables/erro.h editor/editor.h
recusa "o escolhedor inclui a principal" chooser/escolhedor.cpp conversion/principal.h
recusa "o escolhedor inclui o editor" chooser/escolhedor.cpp editor/editor.h
recusa "a criação inclui o escolhedor" create/criacao.cpp chooser/escolhedor.h
recusa "o Sobre inclui a principal" about/sobre.cpp conversion/principal.h
recusa "o editor inclui a principal" editor/editor.cpp conversion/principal.h
recusa "a memória inclui a principal" memo/janelamemoria.cpp conversion/principal.h
recusa "o diálogo de valor inclui o editor" editor/dialogovalor.cpp editor/editor.h
recusa "a prévia da importação inclui o editor" editor/importa.h editor/editor.h
recusa "a pasta nova inclui o escolhedor" chooser/pastanova.cpp chooser/escolhedor.h
exit "$falhou"
