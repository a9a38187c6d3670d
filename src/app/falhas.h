#pragma once

#include <QString>

#include <system_error>

// Falhas do sistema de arquivos contadas ao usuário em português.

namespace valorim {

// Números de falha que só aparecem ao contar o motivo de uma falha.
namespace codigo {
inline constexpr int nomeInvalido = 52;
inline constexpr int erroNoDispositivo = 57;
inline constexpr int arquivoJaExiste = 58;
} // namespace codigo

// O número de erro que corresponde à falha do sistema.
int numeroDaFalha(std::error_code falha);

// O motivo de uma falha, em minúsculas e sem ponto: "permissão negada".
QString motivoDaFalha(int numero);

// "Não foi possível <oQue>: <motivo>." — oQue como "apagar a tabela".
QString mensagemDeFalha(const QString &oQue, int numero);

} // namespace valorim
