# O começo e o fim comuns dos testes de ponta a ponta e do teste do pacote,
# sobre as funções de tela.sh.
#   prepara_pasta              cria a pasta temporária $pasta, com a
#                              subpasta trabalho/, e a apaga na saída junto
#                              com o programa e o Xvfb
#   falha MENSAGEM...          mostra a mensagem e a saída do programa; sai com 1
#   abre_programa PROGRAMA     sobe o Xvfb em $pasta e roda o programa no
#                              diretório atual
#   fecha_pela_janela JANELAX ID
#                              pede o fechamento da janela pelo X da barra de
#                              título; o programa tem de terminar com 0 em 10 s
#   espera_janela JANELAX TÍTULO QUANTAS [LxA] MENSAGEM
#                              espera as janelas com o título (e o tamanho)
#                              dados; escreve o id da última, a de cima
#   espera_foco JANELAX ID MENSAGEM
#                              espera a janela receber o foco do teclado, para
#                              onde vão as teclas
#   abre_com_tabela PROGRAMA JANELAX LINHAS
#                              grava $pasta/indices.tbl com as linhas (no
#                              formato do printf) e o padrao.tab do diretório
#                              atual que a aponta, abre o programa e espera a
#                              janela principal com o foco, em $principal
#   espera_menu JANELAX QUANTOS MENSAGEM
#                              espera os menus abertos (da barra de menus ou de
#                              contexto); escreve "id x y" do último, o de cima,
#                              com o canto na tela
source "$(dirname "${BASH_SOURCE[0]}")/tela.sh"

pasta=

prepara_pasta() {
  pasta=$(mktemp -d)
  trap limpa_pasta EXIT
  trap 'exit 130' INT TERM HUP
  mkdir "$pasta/trabalho"
}

limpa_pasta() {
  fecha_tudo
  rm -rf "$pasta"
}

falha() {
  echo "FALHA: $*" >&2
  if [ -s "$pasta/trabalho/valorim.log" ]; then
    echo "--- saída do valorim:" >&2
    cat "$pasta/trabalho/valorim.log" >&2
  fi
  exit 1
}

abre_programa() {
  abre_tela "$pasta" || falha "sem Xvfb"
  abre_valorim "$1"
}

fecha_pela_janela() {
  "$1" fecha "$2" || falha "não deu para pedir o fechamento"
  local codigo=0
  espera_fim 10 || codigo=$?
  [ "$codigo" -ne 124 ] || falha "o programa não terminou 10 s depois do pedido de fechar"
  [ "$codigo" -eq 0 ] || falha "o programa terminou com o código $codigo"
}

espera_janela() {
  local janelax=$1 janelas
  shift
  janelas=$("$janelax" espera "$1" "$2" 20 ${4:+"$3"}) || falha "${4:-$3}"
  tail -n 1 <<<"$janelas" | cut -d ' ' -f 1
}

espera_foco() {
  "$1" foco "$2" 20 || falha "$3"
}

principal=

abre_com_tabela() {
  # shellcheck disable=SC2059 # as linhas são o formato, como num printf
  printf "$3" >"$pasta/indices.tbl"
  printf '%s\r\n' "$pasta/indices.tbl" >padrao.tab
  abre_programa "$1"
  principal=$(espera_janela "$2" Valorim 1 "a janela principal não apareceu")
  espera_foco "$2" "$principal" "a janela principal não recebeu o foco"
}

espera_menu() {
  local menus
  menus=$("$1" menu "$2" 20) || falha "$3"
  [ "$2" -eq 0 ] || tail -n 1 <<<"$menus"
}
