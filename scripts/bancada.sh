#!/usr/bin/env bash
# Mede o desempenho: as operações da biblioteca de tabelas lado a lado com a
# leitura e a escrita cruas dos mesmos bytes, e a partida do programa num
# Xvfb contra uma janela nua do Qt 6 (tempo até a janela mapeada e pico de
# memória). Imprime as razões e as metas. Não faz parte dos testes: rode numa
# máquina parada, de preferência.
#   scripts/bancada.sh [VEZES da partida, 15 se omitido]
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VALORIM_BUILD:-$raiz/build}"
vezes="${1:-15}"

"$raiz/scripts/dependencias.sh"
"$raiz/scripts/compila.sh"

echo "== Biblioteca de tabelas"
"$build/bench/bancada_tabelas" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_color=false
echo
echo "== Editor de tabelas"
"$build/bench/bancada_editor" 1000000
echo
echo "== Partida ($vezes vezes cada, medianas)"
bash "$raiz/bench/partida.sh" "$build/bench/partida" "$build/src/valorim" \
  "$build/bench/janela_nua" "$vezes"
echo "metas: partida até 1.15x e memória até 1.10x da janela nua"
