#pragma once

#include <QString>

namespace valorim {

// O mês que a inclusão põe numa ponta da tabela, tirado da linha vizinha
// pelas posições fixas dela (mês nos caracteres 1 e 2, ano de 4 a 7).
struct MesIncluido
{
    QString mes; // vazio quando o mês vizinho não dá um mês
    QString ano; // sempre com quatro algarismos quando muda
    bool foraDosAnos = false; // o ano passaria de 9999 ou ficaria abaixo de 1
};

// O mês seguinte ao da última linha.
MesIncluido mesDepois(const QString &ultimaLinha);

// O mês anterior ao da primeira linha.
MesIncluido mesAntes(const QString &primeiraLinha);

} // namespace valorim
