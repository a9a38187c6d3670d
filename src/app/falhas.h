#pragma once

#include <QString>

// Falhas do sistema de arquivos contadas ao usuário em português.

namespace valorim {

// "Não foi possível <oQue>: <motivo>." — oQue como "apagar a tabela".
QString mensagemDeFalha(const QString &oQue, int numero);

} // namespace valorim
