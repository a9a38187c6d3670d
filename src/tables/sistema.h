#pragma once

#include <QString>

#include <filesystem>
#include <system_error>

// O sistema de arquivos fora das tabelas: o caminho para o std::filesystem,
// o número de erro de uma falha do sistema, apagar um arquivo e criar uma
// pasta. Como as outras operações de arquivo, falham com Erro.

namespace valorim {

// O caminho como o sistema o entende, sem passar por uma conversão de 8 bits.
std::filesystem::path caminhoNativo(const QString &caminho);

// O número de erro de uma falha do sistema (um errno): o mapa único de todo o
// programa. Sem arquivo é 53, uma pasta do caminho que não é pasta 76; o que
// não tem número próprio é 75.
int numeroDoSistema(int falha);

// O mesmo para uma falha do std::filesystem.
int numeroDaFalha(std::error_code falha);

// O motivo de uma falha pelo número de erro, em palavras, minúsculas e sem
// ponto: "permissão negada". O único texto de cada número.
QString motivoDaFalha(int numero);

// Apaga o arquivo. Uma pasta não se apaga por aqui (erro 75); um arquivo que
// não existe é erro 53.
void apagaArquivo(const QString &caminho);

// Cria a pasta de nome dado dentro da pasta dada, sem passar pelo diretório
// atual. Um nome que já existe, pasta ou arquivo, é erro 58; um nome com
// caractere nulo, que o sistema cortaria, é erro 52.
void criaPasta(const QString &dentroDe, const QString &nome);

} // namespace valorim
