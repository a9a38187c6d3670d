# Funções de bash para abrir o Valorim num Xvfb próprio; usadas pelos testes
# de ponta a ponta e por scripts/captura-tela.sh.
#   abre_tela PASTA        sobe o Xvfb e exporta DISPLAY; o log fica em PASTA
#   abre_valorim PROGRAMA  roda o programa no diretório atual, em segundo plano
#   fecha_tudo             encerra o programa e o Xvfb, se ainda estiverem vivos

tela_pid=
valorim_pid=

abre_tela() {
  local pasta=$1
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb não encontrado: rode scripts/dependencias.sh" >&2
    return 1
  fi
  # Com -displayfd o próprio Xvfb escolhe um número livre e o escreve quando
  # já aceita conexões: testes em paralelo não disputam o mesmo número.
  : >"$pasta/tela"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 \
    3>"$pasta/tela" >"$pasta/xvfb.log" 2>&1 &
  tela_pid=$!
  local i
  for ((i = 0; i < 200; i++)); do
    if grep -q '^[0-9][0-9]*$' "$pasta/tela"; then
      export DISPLAY=":$(head -n 1 "$pasta/tela")"
      unset XAUTHORITY WAYLAND_DISPLAY
      mkdir -m 700 "$pasta/xdg"
      export XDG_RUNTIME_DIR="$pasta/xdg"
      return 0
    fi
    if ! kill -0 "$tela_pid" 2>/dev/null; then
      break
    fi
    sleep 0.05
  done
  echo "O Xvfb não subiu em 10 s:" >&2
  cat "$pasta/xvfb.log" >&2
  return 1
}

abre_valorim() {
  # Os testes de ponta a ponta valem pela plataforma de verdade, nunca offscreen.
  QT_QPA_PLATFORM=xcb "$1" >valorim.log 2>&1 &
  valorim_pid=$!
}

# Espera até SEGUNDOS o fim do programa; devolve o código de saída dele, ou
# 124 se ele continuar rodando.
espera_fim() {
  local segundos=$1 i
  for ((i = 0; i < segundos * 20; i++)); do
    if ! kill -0 "$valorim_pid" 2>/dev/null; then
      local codigo=0
      wait "$valorim_pid" || codigo=$?
      valorim_pid=
      return "$codigo"
    fi
    sleep 0.05
  done
  return 124
}

fecha_tudo() {
  local pid i
  for pid in $valorim_pid $tela_pid; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      # Quem não atende ao TERM em 5 s é morto.
      for ((i = 0; i < 100; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
      done
      kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
  done
  valorim_pid=
  tela_pid=
}
