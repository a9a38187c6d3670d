# Endurecimento do programa, como nos pacotes do Debian: as opções que o
# dpkg-buildflags dá (protetor de pilha forte, _FORTIFY_SOURCE, avisos de
# formato como erro, RELRO e BIND_NOW), mais a proteção de fluxo de controle
# (-fcf-protection) onde o compilador a conhece. Vale para as compilações
# otimizadas (Release, RelWithDebInfo, MinSizeRel), que são as do pacote: o
# _FORTIFY_SOURCE precisa de otimização. A compilação com sanitizadores fica
# de fora: o AddressSanitizer já confere os mesmos acessos, e melhor.
option(VALORIM_ENDURECIMENTO "Compila com as opções de endurecimento do Debian" ON)

set(VALORIM_FLAGS_COMPILACAO)
set(VALORIM_FLAGS_LIGACAO)
# Expressão geradora: 1 onde o endurecimento vale (o teste do pacote o confere).
set(VALORIM_ENDURECIDO 0)
if(VALORIM_ENDURECIMENTO AND NOT VALORIM_SANITIZADORES AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"
   AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  find_program(VALORIM_DPKG_BUILDFLAGS dpkg-buildflags)
  if(VALORIM_DPKG_BUILDFLAGS)
    # hardening=+all acrescenta o BIND_NOW; o PIE o compilador do Debian já
    # faz por padrão.
    foreach(variavel IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${VALORIM_DPKG_BUILDFLAGS} --get ${variavel}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE codigo)
      if(NOT codigo EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${variavel} falhou (${codigo})")
      endif()
      separate_arguments(flags UNIX_COMMAND "${flags}")
      # Otimização e depuração são do tipo de compilação do CMake; o mapa de
      # caminhos dos fontes é escolha de quem monta a distribuição, e o -fPIE
      # brigaria com o -fPIC que o Qt exige.
      list(FILTER flags EXCLUDE REGEX "^(-g|-O[0-9s]?|-ffile-prefix-map=.*|-fPIE|-pie)$")
      if(variavel STREQUAL "LDFLAGS")
        list(APPEND VALORIM_FLAGS_LIGACAO ${flags})
      else()
        list(APPEND VALORIM_FLAGS_COMPILACAO ${flags})
      endif()
    endforeach()
  else()
    # Sem dpkg-buildflags (outra distribuição), as mesmas opções à mão.
    set(VALORIM_FLAGS_COMPILACAO -Wdate-time -D_FORTIFY_SOURCE=3 -fstack-protector-strong
                                 -Wformat -Werror=format-security)
    set(VALORIM_FLAGS_LIGACAO -Wl,-z,relro -Wl,-z,now)
  endif()
  # Nível 3 do _FORTIFY_SOURCE (GCC 12 e glibc 2.34 em diante; onde não há, a
  # glibc fica no 2): confere também as cópias para buffers de tamanho só
  # conhecido na execução, que são todas as deste programa. No nível 2 nenhuma
  # chamada dele ganha conferência, e o lintian acusa
  # hardening-no-fortify-functions.
  list(TRANSFORM VALORIM_FLAGS_COMPILACAO REPLACE "^-D_FORTIFY_SOURCE=.*$" "-D_FORTIFY_SOURCE=3")
  if("-D_FORTIFY_SOURCE=3" IN_LIST VALORIM_FLAGS_COMPILACAO)
    # Um compilador que já o define de fábrica avisaria da redefinição.
    list(PREPEND VALORIM_FLAGS_COMPILACAO -U_FORTIFY_SOURCE)
  endif()
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fcf-protection VALORIM_TEM_CF_PROTECTION)
  if(VALORIM_TEM_CF_PROTECTION AND NOT "-fcf-protection" IN_LIST VALORIM_FLAGS_COMPILACAO)
    list(APPEND VALORIM_FLAGS_COMPILACAO -fcf-protection)
  endif()
  message(STATUS "Endurecimento: ${VALORIM_FLAGS_COMPILACAO} ${VALORIM_FLAGS_LIGACAO}")
  set(otimizada "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  set(VALORIM_ENDURECIDO "$<BOOL:${otimizada}>")
  target_compile_options(valorim_opcoes INTERFACE "$<${otimizada}:${VALORIM_FLAGS_COMPILACAO}>")
  target_link_options(valorim_opcoes INTERFACE "$<${otimizada}:${VALORIM_FLAGS_LIGACAO}>")
endif()

# O programa instalado acha o Qt pelos caminhos do sistema: nenhum RUNPATH
# no binário do pacote (o lintian e a política do Debian pedem).
set(CMAKE_SKIP_INSTALL_RPATH ON)
