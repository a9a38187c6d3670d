#pragma once

#include <QString>

// Falhas do sistema de arquivos contadas ao usuário em português.

namespace valorim {

// O motivo de uma falha, em minúsculas e sem ponto: "permissão negada".
QString motivoDaFalha(int numero);

// "Não foi possível <oQue>: <motivo>." — oQue como "apagar a tabela".
QString mensagemDeFalha(const QString &oQue, int numero);

} // namespace valorim
