#!/usr/bin/env bash
# Monta o .deb numa pasta temporária, confere campos, conteúdo e lintian,
# desempacota-o (dpkg-deb -x, sem instalar nada no sistema) e abre o programa
# desempacotado num Xvfb com a tabela oficial do IPCA desempacotada como
# tabela padrão.
#   confere_deb.sh CPACKCONFIG JANELAX COMUM.SH DADOS ID VERSAO
set -euo pipefail
config=$1
janelax=$2
source "$3"
dados=$4
id=$5
versao=$6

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
  /usr/share/valorim/tabelas/ipca.tbl
  /usr/share/valorim/tabelas/inpc.tbl
)
for lado in 16 22 24 32 48 64 128 256; do
  esperados+=("/usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png")
done
for arquivo in "${esperados[@]}"; do
  grep -qxF "$arquivo" "$pasta/conteudo" || falha "o pacote não traz $arquivo"
done

# Nenhum erro e nenhum aviso do lintian; as informações não contam.
lintian --fail-on error,warning "$deb" >"$pasta/lintian.log" 2>&1 ||
  { cat "$pasta/lintian.log" >&2; falha "o lintian reclamou"; }

dpkg-deb -x "$deb" "$pasta/raiz"
raiz=$pasta/raiz
for tabela in ipca inpc; do
  cmp "$raiz/usr/share/valorim/tabelas/$tabela.tbl" "$dados/$tabela.tbl" ||
    falha "$tabela.tbl instalada difere da de dados/"
done
# Cada PNG tem o tamanho da pasta em que está (largura e altura no IHDR).
for lado in 16 22 24 32 48 64 128 256; do
  png="$raiz/usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png"
  medidas=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4, $7 * 256 + $8 }')
  [ "$medidas" = "$lado $lado" ] || falha "$png tem $medidas"
done
# A entrada do menu aponta o programa e o ícone que o pacote traz.
entrada="$raiz/usr/share/applications/$id.desktop"
grep -qx 'Exec=valorim' "$entrada" || falha "Exec errado em $entrada"
grep -qx "Icon=$id" "$entrada" || falha "Icon errado em $entrada"
# O nome que o programa dá ao desktop (setDesktopFileName) é o da entrada.
# Sem grep -q: com pipefail, o grep que sai no primeiro achado mata o strings
# com SIGPIPE e a conferência falharia por acaso.
strings "$raiz/usr/bin/valorim" | grep -xF "$id" >/dev/null || falha "o programa não se diz $id ao desktop"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$raiz/usr/share/metainfo/$id.metainfo.xml" || falha "o metainfo não lança $id.desktop"

# O programa desempacotado, com a tabela desempacotada como padrão.
cd "$pasta/trabalho"
printf '%s\r\n' "$raiz/usr/share/valorim/tabelas/ipca.tbl" >padrao.tab
abre_programa "$raiz/usr/bin/valorim"

ultimo=$(tail -n 1 "$raiz/usr/share/valorim/tabelas/ipca.tbl" | awk -F / '{ print $2 $1 }')
if [ "$(date +%Y%m)" -gt "$ultimo" ]; then
  # Depois do último mês da tabela o programa avisa que ela está
  # desatualizada: o aviso só vem depois de ler a faixa da tabela. As outras
  # caixas possíveis (tabela ausente, erro) têm textos bem mais curtos.
  janelas=$("$janelax" espera Valorim 2 20) || falha "a janela principal e o aviso não apareceram"
  principal=$(awk '{ print $2 * $3, $1 }' <<<"$janelas" | sort -n | tail -n 1 | cut -d ' ' -f 2)
  read -r aviso largura _ < <(awk '{ print $2 * $3, $0 }' <<<"$janelas" | sort -n | head -n 1 | cut -d ' ' -f 2-)
  [ "$largura" -gt 350 ] || falha "a caixa de ${largura} px não é o aviso de tabela desatualizada"
  "$janelax" fecha "$aviso" || falha "não deu para fechar o aviso"
  restante=$("$janelax" espera Valorim 1 10) || falha "a janela principal não ficou sozinha"
  [ "${restante%% *}" = "$principal" ] || falha "sobrou a janela errada"
else
  restante=$("$janelax" espera Valorim 1 20) || falha "a janela principal não apareceu"
  principal=${restante%% *}
fi
kill -0 "$valorim_pid" 2>/dev/null || falha "o programa terminou com a janela aberta"
fecha_pela_janela "$janelax" "$principal"
echo "ok: $(basename "$deb")"
