#!/usr/bin/env bash
# Instala, dos pacotes do Debian, o que falta para compilar, rodar e testar.
# Como root roda direto; como usuário comum, com sudo.
set -euo pipefail

PACOTES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-svg-dev libqt6svg6
  qt6-translations-l10n
  fonts-liberation2
  locales
  xvfb xauth libx11-dev libxtst-dev
  # o texto e as imagens do PDF da memória de cálculo, nos testes
  poppler-utils
  # o pacote .deb e os testes dele: dpkg-shlibdeps, lintian e os validadores
  # da entrada do menu e do metainfo
  dpkg-dev lintian desktop-file-utils appstream man-db
  # fuzzers (libFuzzer do clang) e medidas de desempenho
  clang libclang-rt-dev
  libbenchmark-dev
)

faltam=()
for pacote in "${PACOTES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q 'install ok installed'; then
    faltam+=("$pacote")
  fi
done

if [ ${#faltam[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  como_root=()
elif command -v sudo >/dev/null 2>&1; then
  como_root=(sudo)
else
  echo "Faltam pacotes (${faltam[*]}) e não há sudo para instalá-los: rode como root." >&2
  exit 1
fi

echo "Instalando: ${faltam[*]}"
"${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${como_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q "${faltam[@]}"
