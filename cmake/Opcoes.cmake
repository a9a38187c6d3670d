# Avisos e definições de segurança do Qt, herdados por todo alvo do projeto.
add_library(valorim_opcoes INTERFACE)
target_compile_options(valorim_opcoes INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -pedantic -Wshadow -Wnon-virtual-dtor -Wconversion -Wold-style-cast>
  $<$<CXX_COMPILER_ID:MSVC>:/W4 /utf-8>)
if(VALORIM_AVISOS_COMO_ERROS)
  target_compile_options(valorim_opcoes INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Werror>
    $<$<CXX_COMPILER_ID:MSVC>:/WX>)
endif()
target_compile_definitions(valorim_opcoes INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER)

# Tudo compilado com AddressSanitizer e UndefinedBehaviorSanitizer: qualquer
# acesso fora dos limites, vazamento ou comportamento indefinido derruba o
# teste que o causou. O CI roda a suíte inteira assim, além da compilação
# normal (scripts/testa-sanitizadores.sh).
option(VALORIM_SANITIZADORES "Compila tudo com AddressSanitizer e UndefinedBehaviorSanitizer" OFF)
if(VALORIM_SANITIZADORES)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "VALORIM_SANITIZADORES precisa do g++ ou do clang")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
