/*
 * Turns system failures into the program's error numbers, and those numbers into Portuguese text.
 * Deleting a file and creating a folder both use the error_code overloads of std::filesystem, so a
 * failure comes back as a value, passes through numeroDaFalha and numeroDoSistema, and leaves as a
 * thrown Erro. The wording is a separate step that needs only the number, and no state is kept
 * between calls.
 */
#include "tables/sistema.h"

#include "tables/arquivo.h"
#include "tables/erro.h"

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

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
    // Not every platform defines EDQUOT, hence the guard around this case.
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
    // Maps a platform code to its portable equivalent: on Windows, code 2 (file not found) becomes
    // ENOENT, which ends as 53.
    const std::error_condition condicao = falha.default_error_condition();
    // Outside the generic category the value is not an errno and could match an unrelated case by
    // coincidence.
    if (condicao.category() != std::generic_category())
        return codigo::erroDeAcesso;
    return numeroDoSistema(condicao.value());
}

void apagaArquivo(const QString &caminho)
{
    const std::filesystem::path arquivo = caminhoNativo(caminho);
    std::error_code falha;
    // symlink_status does not follow links, so a link to a folder passes and the link itself is
    // removed, not its target.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(arquivo, falha)))
        throw Erro(codigo::erroDeAcesso);
    if (std::filesystem::remove(arquivo, falha))
        return;
    // remove also returns false, with falha clear, when there was nothing to delete.
    throw Erro(falha ? numeroDaFalha(falha) : codigo::arquivoNaoEncontrado);
}

void criaPasta(const QString &dentroDe, const QString &nome)
{
    // O sistema corta o nome no caractere nulo: criaria outra pasta, a do que
    // vem antes dele, e nada seria dito.
    if (nome.contains(QChar::Null))
        throw Erro(codigo::nomeInvalido);
    const std::filesystem::path pasta = caminhoNativo(dentroDe) / caminhoNativo(nome);
    std::error_code falha;
    // Not following links makes a dangling link count as a name already taken.
    if (std::filesystem::exists(std::filesystem::symlink_status(pasta, falha)))
        throw Erro(codigo::arquivoJaExiste);
    if (std::filesystem::create_directory(pasta, falha))
        return;
    // With falha clear, the folder appeared after the check above: create_directory returns false
    // without an error for an existing directory.
    throw Erro(falha ? numeroDaFalha(falha) : codigo::arquivoJaExiste);
}

QString motivoDaFalha(int numero)
{
    switch (numero) {
    case codigo::nomeInvalido:
        return u"o sistema de arquivos não aceita esse nome"_s;
    case codigo::arquivoNaoEncontrado:
        return u"o arquivo ou a pasta não existe"_s;
    case codigo::erroNoDispositivo:
        return u"erro de leitura ou gravação no disco"_s;
    case codigo::arquivoJaExiste:
        return u"já existe uma pasta ou arquivo com esse nome"_s;
    case codigo::discoCheio:
        return u"o disco está cheio"_s;
    case codigo::leituraAlemDoFim:
        return u"o arquivo está vazio"_s;
    case codigo::dispositivoIndisponivel:
        return u"a unidade não está disponível"_s;
    case codigo::permissaoNegada:
        return u"permissão negada"_s;
    case codigo::caminhoNaoEncontrado:
        return u"caminho não encontrado"_s;
    case codigo::erroDeAcesso:
        return u"o sistema recusou o acesso ao arquivo ou à pasta"_s;
    case codigo::estouro:
        // Integer division drops any fraction: a limit of 1.5 MiB would read as 1.
        return u"o arquivo passa de "_s + QString::number(maiorArquivo / (1024 * 1024))
               + u" MiB, o limite de uma tabela"_s;
    default:
        return u"erro "_s + QString::number(numero);
    }
}

} // namespace valorim
