#!/usr/bin/env bash
# Abre o Valorim de verdade num Xvfb, espera a janela principal e a fecha pelo
# X da barra de título (WM_DELETE_WINDOW): o programa tem de terminar com 0.
#   abre_e_fecha.sh VALORIM JANELAX com-tabela|sem-padrao
set -euo pipefail
valorim=$1
janelax=$2
caso=$3
source "$(dirname "${BASH_SOURCE[0]}")/comum.sh"

prepara_pasta

cd "$pasta/trabalho"
case $caso in
  com-tabela)
    # Termina no futuro, para não haver aviso de tabela desatualizada: uma
    # caixa modal impediria a janela principal de fechar.
    printf '11/2099/100\r\n12/2099/101.5\r\n' >"$pasta/indices.tbl"
    printf '%s\r\n' "$pasta/indices.tbl" >padrao.tab
    ;;
  sem-padrao) ;;
  *) falha "caso desconhecido: $caso" ;;
esac

abre_programa "$valorim"

janelas=$("$janelax" espera Valorim 1 20) || falha "a janela principal não apareceu sozinha"
read -r id largura altura <<<"$janelas"
# Uma janela de tamanho zero seria um mapeamento sem janela de verdade.
[ "$largura" -gt 100 ] && [ "$altura" -gt 100 ] || falha "janela de ${largura}x${altura}"
kill -0 "$valorim_pid" 2>/dev/null || falha "o programa terminou com a janela aberta"

fecha_pela_janela "$janelax" "$id"
echo "ok: $caso"
