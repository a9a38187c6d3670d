#!/usr/bin/env bash
# Monta o .deb numa pasta temporária, confere campos, conteúdo e lintian,
# desempacota-o (dpkg-deb -x, sem instalar nada no sistema) e abre o programa
# desempacotado num Xvfb: de um terminal, com a tabela oficial do IPCA
# desempacotada como tabela padrão, e depois como a entrada do menu o abre,
# com uma pasta pessoal vazia, na primeira partida de um usuário novo.
#   confere_deb.sh CPACKCONFIG JANELAX COMUM.SH DADOS ID VERSAO TABELAS ENDURECIDO
# TABELAS: os nomes das tabelas oficiais de dados/, separados por vírgula.
# ENDURECIDO: 1 quando o programa foi compilado com o endurecimento (não na
# compilação com sanitizadores nem na de depuração).
set -euo pipefail
config=$1
janelax=$2
source "$3"
dados=$4
id=$5
versao=$6
IFS=, read -r -a tabelas <<<"$7"
endurecido=$8

prepara_pasta

cpack --config "$config" -B "$pasta/cpack" >"$pasta/cpack.log" 2>&1 ||
  { cat "$pasta/cpack.log" >&2; falha "o cpack falhou"; }
deb="$pasta/cpack/valorim_${versao}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || falha "o cpack não gerou $deb"

# Campos de controle.
campo() { dpkg-deb -f "$deb" "$1"; }
[ "$(campo Package)" = valorim ] || falha "Package: $(campo Package)"
[ "$(campo Version)" = "$versao" ] || falha "Version: $(campo Version)"
[ -n "$(campo Maintainer)" ] || falha "sem Maintainer"
# Os nomes dos pacotes de Depends, sem as versões.
campo Depends | tr ',' '\n' | sed 's/(.*//; s/ //g' >"$pasta/depende"
# As bibliotecas vêm do dpkg-shlibdeps; a fonte e o plugin SVG, da lista fixa.
for pacote in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2 libqt6svg6; do
  grep -qxF "$pacote" "$pasta/depende" || falha "Depends sem $pacote: $(campo Depends)"
done
[ "$(campo Recommends)" = qt6-translations-l10n ] || falha "Recommends: $(campo Recommends)"

# Conteúdo: tudo sob /usr, os arquivos do desktop com o nome do programa.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$pasta/conteudo"
if grep -v -e '^/$' -e '^/usr/' "$pasta/conteudo"; then
  falha "arquivos fora de /usr"
fi
esperados=(
  /usr/bin/valorim
  "/usr/share/applications/$id.desktop"
  "/usr/share/metainfo/$id.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$id.svg"
  /usr/share/man/man1/valorim.1.gz
  /usr/share/doc/valorim/copyright
  /usr/share/doc/valorim/changelog.gz
)
for tabela in "${tabelas[@]}"; do
  esperados+=("/usr/share/valorim/tabelas/$tabela.tbl")
done
for lado in 16 22 24 32 48 64 128 256; do
  esperados+=("/usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png")
done
for arquivo in "${esperados[@]}"; do
  grep -qxF "$arquivo" "$pasta/conteudo" || falha "o pacote não traz $arquivo"
done

# Nenhum erro e nenhum aviso do lintian; das informações, nenhuma sobre o
# endurecimento (a única que o lintian dá sem razão está em
# pacote/lintian-overrides, e só ela).
lintian --fail-on error,warning --display-info "$deb" >"$pasta/lintian.log" 2>&1 ||
  { cat "$pasta/lintian.log" >&2; falha "o lintian reclamou"; }
if [ "$endurecido" = 1 ] && grep -E 'hardening' "$pasta/lintian.log"; then
  falha "o lintian acha o programa sem endurecimento"
fi

dpkg-deb -x "$deb" "$pasta/raiz"
raiz=$pasta/raiz
grep -v -e '^#' -e '^$' "$raiz/usr/share/lintian/overrides/valorim" 2>/dev/null |
  grep -vxF 'valorim: hardening-no-fortify-functions [usr/bin/valorim]' &&
  falha "o pacote cala outras marcas do lintian"
for tabela in "${tabelas[@]}"; do
  cmp "$raiz/usr/share/valorim/tabelas/$tabela.tbl" "$dados/$tabela.tbl" ||
    falha "$tabela.tbl instalada difere da de dados/"
done
# Cada PNG tem o tamanho da pasta em que está (largura e altura no IHDR).
for lado in 16 22 24 32 48 64 128 256; do
  png="$raiz/usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png"
  medidas=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')
  [ "$medidas" = "$lado $lado" ] || falha "$png tem $medidas"
done
# O ícone desenha o cifrão em traços: nenhum texto que dependa das fontes.
if grep -E '<text|font-family' "$raiz/usr/share/icons/hicolor/scalable/apps/$id.svg"; then
  falha "o ícone SVG depende de fontes"
fi
# A entrada do menu aponta o programa e o ícone que o pacote traz.
entrada="$raiz/usr/share/applications/$id.desktop"
grep -qx 'Exec=valorim --pasta-de-dados' "$entrada" || falha "Exec errado em $entrada"
grep -qx "Icon=$id" "$entrada" || falha "Icon errado em $entrada"
metainfo="$raiz/usr/share/metainfo/$id.metainfo.xml"
# As palavras-chave da entrada e as do metainfo são as mesmas, "índice" entre
# elas; o metainfo diz o idioma, quem desenvolve e onde pedir ajuda.
sed -n 's/^Keywords=//p' "$entrada" | tr ';' '\n' | sed '/^$/d' | sort >"$pasta/chaves-entrada"
sed -n 's|.*<keyword>\(.*\)</keyword>.*|\1|p' "$metainfo" | sort >"$pasta/chaves-metainfo"
diff "$pasta/chaves-entrada" "$pasta/chaves-metainfo" >&2 ||
  falha "palavras-chave diferentes na entrada do menu e no metainfo"
grep -qxF 'índice' "$pasta/chaves-entrada" || falha "sem a palavra-chave índice"
for chave in '<lang percentage="100">pt_BR</lang>' '<developer id="' '<url type="bugtracker">' \
             '<url type="help">'; do
  grep -qF "$chave" "$metainfo" || falha "o metainfo não traz $chave"
done

# Endurecimento do programa instalado: protetor de pilha, funções conferidas
# do _FORTIFY_SOURCE, RELRO e BIND_NOW, e nenhum RUNPATH.
programa="$raiz/usr/bin/valorim"
if [ "$endurecido" = 1 ]; then
  readelf --wide --dyn-syms "$programa" >"$pasta/simbolos"
  grep -q ' __stack_chk_fail@' "$pasta/simbolos" || falha "sem o protetor de pilha"
  grep -Eq ' __[a-z_]+_chk@' <(grep -v __stack_chk_fail "$pasta/simbolos") ||
    falha "nenhuma função conferida do _FORTIFY_SOURCE"
fi
readelf --wide --dynamic "$programa" >"$pasta/dinamica"
if grep -E 'RUNPATH|RPATH' "$pasta/dinamica"; then
  falha "o programa instalado tem RUNPATH"
fi
grep -Eq 'FLAGS_1.*NOW' "$pasta/dinamica" || falha "sem BIND_NOW"
readelf --wide --program-headers "$programa" | grep -q GNU_RELRO || falha "sem RELRO"
# O nome que o programa dá ao desktop (setDesktopFileName) é o da entrada.
# Sem grep -q: com pipefail, o grep que sai no primeiro achado mata o strings
# com SIGPIPE e a conferência falharia por acaso.
strings "$raiz/usr/bin/valorim" | grep -xF "$id" >/dev/null || falha "o programa não se diz $id ao desktop"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$raiz/usr/share/metainfo/$id.metainfo.xml" || falha "o metainfo não lança $id.desktop"


# A janela principal depois do aviso de tabela desatualizada, que vem depois
# do último mês da tabela: o aviso só vem depois de ler a faixa da tabela. As
# outras caixas possíveis (tabela ausente, erro) têm textos bem mais curtos.
# Escreve "id largura altura" da principal.
ultimo=$(tail -n 1 "$raiz/usr/share/valorim/tabelas/ipca.tbl" | awk -F / '{ print $2 $1 }')
espera_principal() {
  local janelas principal aviso largura restante
  if [ "$(date +%Y%m)" -gt "$ultimo" ]; then
    janelas=$("$janelax" espera Valorim 2 20) || falha "a janela principal e o aviso não apareceram"
    principal=$(awk '{ print $2 * $3, $1 }' <<<"$janelas" | sort -n | tail -n 1 | cut -d ' ' -f 2)
    read -r aviso largura _ < <(awk '{ print $2 * $3, $0 }' <<<"$janelas" | sort -n | head -n 1 | cut -d ' ' -f 2-)
    [ "$largura" -gt 350 ] || falha "a caixa de ${largura} px não é o aviso de tabela desatualizada"
    "$janelax" fecha "$aviso" || falha "não deu para fechar o aviso"
    restante=$("$janelax" espera Valorim 1 10) || falha "a janela principal não ficou sozinha"
    [ "${restante%% *}" = "$principal" ] || falha "sobrou a janela errada"
  else
    restante=$("$janelax" espera Valorim 1 20) || falha "a janela principal não apareceu"
  fi
  echo "$restante"
}

# O programa desempacotado, de um terminal, com a tabela desempacotada como
# padrão no diretório atual.
cd "$pasta/trabalho"
printf '%s\r\n' "$raiz/usr/share/valorim/tabelas/ipca.tbl" >padrao.tab
abre_programa "$programa"
janela=$(espera_principal) || exit 1
read -r principal _ <<<"$janela"
kill -0 "$valorim_pid" 2>/dev/null || falha "o programa terminou com a janela aberta"
fecha_pela_janela "$janelax" "$principal"

# A primeira partida pelo menu: a linha Exec da entrada, com o programa
# desempacotado, uma pasta pessoal vazia e sem XDG_DATA_HOME. O diretório
# atual não conta: o padrao.tab dele aponta uma tabela que não existe, e
# lê-lo daria a caixa "Arquivo definido como padrão não existe!".
printf '%s\r\n' "$pasta/nao-existe.tbl" >padrao.tab
read -r -a exec <<<"$(sed -n 's/^Exec=//p' "$entrada")"
[ "${exec[0]}" = valorim ] || falha "a entrada do menu não roda valorim: ${exec[*]}"
exec[0]=$programa
mkdir "$pasta/casa"
HOME="$pasta/casa" XDG_DATA_HOME= QT_QPA_PLATFORM=xcb "${exec[@]}" >valorim.log 2>&1 &
valorim_pid=$!
janela=$(espera_principal) || exit 1
read -r principal largura altura <<<"$janela"

dadosdousuario="$pasta/casa/.local/share/valorim"
[ -d "$dadosdousuario" ] || falha "a pasta de dados $dadosdousuario não foi criada"
for tabela in "${tabelas[@]}"; do
  cmp "$dadosdousuario/$tabela.tbl" "$raiz/usr/share/valorim/tabelas/$tabela.tbl" ||
    falha "a cópia de $tabela.tbl difere da tabela oficial"
  [ -w "$dadosdousuario/$tabela.tbl" ] || falha "a cópia de $tabela.tbl não é editável"
done
[ "$(cat "$dadosdousuario/padrao.tab")" = "$(printf '%s\r\n' "$dadosdousuario/ipca.tbl")" ] ||
  falha "padrao.tab da pasta de dados: $(od -c "$dadosdousuario/padrao.tab" | head -3)"

# A primeira conta: um clique na caixa do valor (3000, 1680 twips, 1575 x 315,
# na área abaixo do menu, de 4320 twips de altura), 1000 e Enter põem o
# resultado na caixa "Valor atualizado" (3000, 3120 twips).
topo=$((altura - 288))
read -r x y < <("$janelax" posicao "$principal") || falha "sem a posição da janela principal"
"$janelax" clica $((x + 250)) $((y + topo + 122)) || falha "o clique na caixa do valor não foi"
"$janelax" foco "$principal" 20 || falha "a janela principal não recebeu o foco"
"$janelax" digita 1000 || falha "a digitação não foi"
sleep 0.5 # o Xvfb desenha a caixa com o valor digitado; a comparação é de imagens
"$janelax" captura "$principal" "$pasta/antes.png" || falha "sem o retrato antes da conta"
"$janelax" teclas Return || falha "o Enter não foi"
mudou=0
for ((i = 0; i < 50; i++)); do
  "$janelax" captura "$principal" "$pasta/depois.png" || falha "sem o retrato depois da conta"
  mudou=$("$janelax" diferenca "$pasta/antes.png" "$pasta/depois.png" 200 $((topo + 208)) 105 21)
  [ "$mudou" -gt 0 ] && break
  sleep 0.1
done
[ "$mudou" -gt 0 ] || falha "o Enter não pôs resultado na caixa Valor atualizado"
"$janelax" espera Valorim 1 2 >/dev/null || falha "a conta abriu uma caixa de mensagem"
fecha_pela_janela "$janelax" "$principal"
[ "$(cat padrao.tab)" = "$(printf '%s\r\n' "$pasta/nao-existe.tbl")" ] ||
  falha "o padrao.tab do diretório atual mudou"
echo "ok: $(basename "$deb")"
