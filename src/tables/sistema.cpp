#include "tables/sistema.h"

#include "tables/erro.h"

#include <cerrno>

namespace valorim {

std::filesystem::path caminhoNativo(const QString &caminho)
{
    return std::filesystem::path(caminho.toStdU16String());
}

int numeroDoSistema(int falha)
{
    switch (falha) {
    case ENOENT:
        return codigo::arquivoNaoEncontrado;
    case ENOTDIR:
        return codigo::caminhoNaoEncontrado;
    case EACCES:
    case EPERM:
    case EROFS:
        return codigo::permissaoNegada;
    case EEXIST:
    case EISDIR:
    case ENOTEMPTY:
        return codigo::arquivoJaExiste;
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        // O limite de tamanho de arquivo e a cota do usuário chegam ao usuário
        // como disco cheio.
        return codigo::discoCheio;
    case EINVAL:
    case ENAMETOOLONG:
    case EILSEQ:
        return codigo::nomeInvalido;
    case EIO:
        return codigo::erroNoDispositivo;
    case ENODEV:
    case ENXIO:
        return codigo::dispositivoIndisponivel;
    default:
        return codigo::erroDeAcesso;
    }
}

int numeroDaFalha(std::error_code falha)
{
    const std::error_condition condicao = falha.default_error_condition();
    if (condicao.category() != std::generic_category())
        return codigo::erroDeAcesso;
    return numeroDoSistema(condicao.value());
}

void apagaArquivo(const QString &caminho)
{
    const std::filesystem::path arquivo = caminhoNativo(caminho);
    std::error_code falha;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(arquivo, falha)))
        throw Erro(codigo::erroDeAcesso);
    if (std::filesystem::remove(arquivo, falha))
        return;
    throw Erro(falha ? numeroDaFalha(falha) : codigo::arquivoNaoEncontrado);
}

void criaPasta(const QString &dentroDe, const QString &nome)
{
    const std::filesystem::path pasta = caminhoNativo(dentroDe) / caminhoNativo(nome);
    std::error_code falha;
    if (std::filesystem::exists(std::filesystem::symlink_status(pasta, falha)))
        throw Erro(codigo::arquivoJaExiste);
    if (std::filesystem::create_directory(pasta, falha))
        return;
    throw Erro(falha ? numeroDaFalha(falha) : codigo::arquivoJaExiste);
}

} // namespace valorim
