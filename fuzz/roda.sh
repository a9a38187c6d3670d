#!/usr/bin/env bash
# Roda um alvo de fuzzing por um número fixo de entradas, a partir das
# sementes, numa pasta de corpus descartável. Um achado fica em ACHADOS/.
#   roda.sh ALVO SEMENTES DICIONARIO ENTRADAS ACHADOS
set -euo pipefail
alvo=$1 sementes=$2 dicionario=$3 entradas=$4 achados=$5
mkdir -p "$achados"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
# O tempo máximo é só uma rede: o número de entradas é o que limita.
"$alvo" -runs="$entradas" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -max_total_time=120 -seed=1 -dict="$dicionario" -print_final_stats=1 \
  -artifact_prefix="$achados/$(basename "$alvo")-" "$corpus" "$sementes"
