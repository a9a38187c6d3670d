# O nome do programa para o desktop, em DNS invertido, tirado do endereço
# do projeto: https://valorim.example.org/tabelas dá org.example.valorim.
# É o nome do arquivo .desktop, do ícone e do metainfo, e o que o programa
# diz ao desktop (QGuiApplication::setDesktopFileName).
function(valorim_id_desktop url saida)
  if(NOT url MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://([^/?#@]*@)?([^/:?#]+)")
    message(FATAL_ERROR "VALORIM_URL (${url}) não tem o nome de um servidor, "
                        "do qual sai o nome do programa para o desktop")
  endif()
  string(TOLOWER "${CMAKE_MATCH_2}" servidor)
  string(REPLACE "." ";" partes "${servidor}")
  list(REMOVE_ITEM partes "")
  list(GET partes 0 primeira)
  if(primeira STREQUAL "www")
    list(REMOVE_AT partes 0)
  endif()
  list(LENGTH partes quantas)
  if(quantas LESS 2)
    message(FATAL_ERROR "VALORIM_URL (${url}): o servidor precisa de um domínio "
                        "com ao menos duas partes, como valorim.example.org")
  endif()
  list(GET partes 0 primeira)
  list(REVERSE partes)
  if(NOT primeira STREQUAL "valorim")
    list(APPEND partes valorim)
  endif()
  # Cada parte: letras, algarismos e "_", sem começar por algarismo.
  set(id)
  foreach(parte IN LISTS partes)
    string(REGEX REPLACE "[^a-z0-9_]" "_" parte "${parte}")
    if(parte MATCHES "^[0-9]")
      set(parte "_${parte}")
    endif()
    list(APPEND id "${parte}")
  endforeach()
  list(JOIN id "." id)
  set(${saida} "${id}" PARENT_SCOPE)
endfunction()
