# Um endereço de que não sai nome para o desktop: tem de falhar.
#   cmake -DRAIZ=... -DURL=... -P identidade_recusa.cmake
include(${RAIZ}/cmake/Identidade.cmake)
valorim_id_desktop("${URL}" obtido)
message(STATUS "aceitou ${URL} como ${obtido}")
