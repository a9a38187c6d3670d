# Casos do nome do programa para o desktop tirado de VALORIM_URL.
#   cmake -DRAIZ=... -P identidade.cmake
include(${RAIZ}/cmake/Identidade.cmake)

set(casos
  "https://valorim.example.org/tabelas=org.example.valorim"
  "https://www.minhaempresa.com.br/valorim=br.com.minhaempresa.valorim"
  "http://eu@Tabelas-Oficiais.example.com:8080/x=com.example.tabelas_oficiais.valorim"
  "https://2024.example.net=net.example._2024.valorim")
foreach(caso IN LISTS casos)
  string(REGEX MATCH "^(.*)=([^=]*)$" _ "${caso}")
  set(url "${CMAKE_MATCH_1}")
  set(esperado "${CMAKE_MATCH_2}")
  valorim_id_desktop("${url}" obtido)
  if(NOT obtido STREQUAL esperado)
    message(SEND_ERROR "${url}: esperado ${esperado}, veio ${obtido}")
  endif()
endforeach()
