#pragma once

#include <QString>

namespace valorim {

// O arquivo de configuração "padrao.tab", sempre no diretório atual: uma linha
// com o caminho completo da tabela padrão.
inline constexpr char16_t nomeArquivoPadrao[] = u"padrao.tab";

// A primeira linha inteira, sem os espaços da frente. Arquivo ausente: erro 53;
// arquivo vazio: erro 62.
QString leCaminhoPadrao();

// Grava a pasta, o separador do sistema e o nome do arquivo, seguidos de CR LF.
void gravaCaminhoPadrao(const QString &pasta, const QString &arquivo);

} // namespace valorim
