#pragma once

#include "tables/calculomemoria.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// A memória de cálculo como sai da janela: a página impressa (e o PDF), o
// texto em colunas separadas por tabulação e o HTML que vão para a área de
// transferência. Os números vão com os separadores do usuário, e o dinheiro
// na forma de todo o programa (tables/dinheiro.h), qualquer que seja o jeito
// de escrever moeda do idioma dele.

namespace valorim {

struct CabecalhoMemoria
{
    QString caminhoTabela;
    QString primeiroMes; // "MM/AAAA"
    QString ultimoMes;
    QDateTime momento; // do cálculo
};

// Os títulos das colunas, na ordem da página, da janela e da cópia.
QStringList colunasDaMemoria();

// O texto de cada coluna de uma linha, na ordem de colunasDaMemoria(); a
// última é a observação (a recusa, quando há).
QStringList textosDaLinha(const LinhaMemoria &linha, Separadores separadores);

QString dinheiroEmReais(double valor, Separadores separadores);
QString textoFator(double fator, Separadores separadores);

// A regra, numa frase, como a página a escreve.
QString regraDaMemoria();

// A página inteira, em HTML.
QString htmlDaMemoria(const CalculoMemoria &calculo, const CabecalhoMemoria &cabecalho,
                      Separadores separadores);

// Só a tabela dos valores e o total, em HTML, para colar num documento.
QString htmlDaTabela(const CalculoMemoria &calculo, Separadores separadores);

// A tabela em colunas separadas por tabulação (cola numa planilha), com a
// linha de títulos e a do total.
QString textoTabulado(const CalculoMemoria &calculo, Separadores separadores);

// O documento da página, na fonte do tamanho dado.
std::unique_ptr<QTextDocument> documentoDaMemoria(const QString &html, double pontos);

// Desenha a página (quantas folhas precisar, numeradas) no dispositivo: uma
// impressora ou um PDF, com o papel e as margens que ele já tem.
void desenhaMemoria(QPagedPaintDevice *dispositivo, const QString &html);

// O PDF da página, em A4 em pé com margens de 15 mm.
QByteArray pdfDaMemoria(const QString &html);

} // namespace valorim
