#include "app/falhas.h"

#include "tables/arquivo.h"
#include "tables/erro.h"

using namespace Qt::Literals::StringLiterals;

namespace valorim {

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
        return u"o arquivo passa de "_s + QString::number(maiorArquivo / (1024 * 1024))
               + u" MiB, o limite de uma tabela"_s;
    default:
        return u"erro "_s + QString::number(numero);
    }
}

QString mensagemDeFalha(const QString &oQue, int numero)
{
    return u"Não foi possível "_s + oQue + u": "_s + motivoDaFalha(numero) + u"."_s;
}

} // namespace valorim
