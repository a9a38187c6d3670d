# O pacote .deb: cmake --build build --target package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME valorim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipe do Valorim")
set(CPACK_PACKAGE_CONTACT "${VALORIM_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "atualização monetária por tabelas de índices mensais")
# Linhas de até 80 colunas, como o Debian pede.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "O Valorim atualiza um valor em dinheiro de um mês passado por uma tabela"
  "de índices mensais: o valor é dividido pelo índice do mês inicial e"
  "multiplicado pelo índice do último mês da tabela. Ao lado da data inicial"
  "ele mostra o nome da moeda que vigorava então."
  ""
  "Traz as tabelas oficiais do IPCA e do INPC, formadas das variações mensais"
  "publicadas pelo IBGE; o usuário cria, edita e escolhe as suas de dentro do"
  "programa.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/deb)
# Diretórios com 755 qualquer que seja a umask de quem monta o pacote.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VALORIM_MANTENEDOR}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VALORIM_URL}")
# As bibliotecas vêm do dpkg-shlibdeps; a fonte das janelas e o plugin que
# desenha o ícone SVG o programa só abre em tempo de execução.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
