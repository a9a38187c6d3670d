// eNumerico: o texto inteiro, brancos das pontas à parte, é sinal opcional,
// algarismos com separadores de milhar, separador decimal e algarismos
// opcionais, com ao menos um algarismo. O primeiro byte escolhe os
// separadores; o resto é o texto em UTF-16.

#include "comum.h"
#include "tables/numeros.h"

#include <QRegularExpression>

using namespace valorim;
using namespace Qt::Literals::StringLiterals;

namespace {

const Separadores separadores[] = {
    {u',', u'.'}, // português do Brasil
    {u'.', u','}, // inglês
    {u',', QChar(0x00A0)}, // francês: espaço inseparável
    {QChar(0x066B), QChar(0x066C)}, // árabe
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dados, size_t tamanho)
{
    if (tamanho < 1)
        return 0;
    const Separadores s = separadores[dados[0] % std::size(separadores)];
    const QString texto = fuzz::utf16(dados + 1, tamanho - 1);
    const bool numerico = eNumerico(texto, s);

    const QString d = QRegularExpression::escape(QString(s.decimal));
    const QString m = QRegularExpression::escape(QString(s.milhar));
    static thread_local QHash<QString, QRegularExpression> formas;
    QRegularExpression &forma = formas[d + m];
    if (forma.pattern().isEmpty())
        forma.setPattern(u"\\A[+-]?[0-9"_s + m + u"]*(?:"_s + d + u"[0-9]*)?\\z"_s);
    const QString aparado = texto.trimmed();
    const bool temAlgarismo = std::any_of(aparado.cbegin(), aparado.cend(),
                                          [](QChar c) { return c >= u'0' && c <= u'9'; });
    EXIGE(numerico == (temAlgarismo && forma.match(aparado).hasMatch()));

    // Brancos nas pontas não mudam a resposta.
    EXIGE(eNumerico(u"  "_s + texto + u"\t"_s, s) == numerico);
    return 0;
}
