# Confere que o gerador refaz, byte a byte, uma tabela guardada em dados/.
#   cmake -DGERADOR=... -DBASE=1993-12 -DVARIACOES=x.csv -DTABELA=x.tbl -DSAIDA=novo.tbl
#         -P reproduz.cmake
execute_process(COMMAND ${GERADOR} --base ${BASE} ${VARIACOES} ${SAIDA} RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "O gerador falhou com ${VARIACOES}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SAIDA} ${TABELA}
                RESULT_VARIABLE diferente)
if(NOT diferente EQUAL 0)
  message(FATAL_ERROR "${TABELA} não é a tabela que ${VARIACOES} forma: "
                      "refaça-a com cmake --build build --target tabelas")
endif()
