/*
 * Exercises the reading, searching, splitting and writing functions for text tables whose lines
 * have the form month/year/value. Most tests are table-driven: a _data slot lists rows of bytes
 * and expected results, and the slot of the same name runs once for each row. Tests that touch the
 * disk create a DiretorioTemporario first and rely on it being the current directory while it
 * lives, because they use relative paths and list QDir::currentPath(). Failures are observed
 * through numeroDoErro, which turns a call into a number: a positive one means the call failed,
 * and some tests compare it with a named code. The writing tests also check what is left on disk
 * after success and after failure.
 */
#include "comum/arquivos.h"
#include "tables/erro.h"
#include "tables/tabela.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;
using valorim::Busca;
using valorim::teste::conteudoDe;
using valorim::teste::DiretorioTemporario;
using valorim::teste::numeroDoErro;
namespace codigo = valorim::codigo;

namespace {

// A tabela de dois meses que o programa cria para uma tabela nova: 28 bytes.
const QByteArray exemplo = "01/1986/100\r\n02/1986/101.5\r\n"_ba;
// The same two lines as in exemplo, without their line ends, so that one pair of constants serves
// both directions: splitting exemplo must give this list, and writing this list must give exemplo.
const QByteArrayList linhasDoExemplo = {"01/1986/100"_ba, "02/1986/101.5"_ba};

} // namespace

// QtTest finds the tests through the private slots and pairs a slot with its data by the _data
// suffix. Renaming one without the other leaves the test without its rows, and QFETCH then has
// nothing to fetch.
class TesteTabela : public QObject
{
    Q_OBJECT

private slots:
    void leTabelaDevolveOArquivoInteiro();
    void leTabelaAusente_data();
    void leTabelaAusente();

    void faixaVemDaPrimeiraEDaUltimaLinha_data();
    void faixaVemDaPrimeiraEDaUltimaLinha();
    void leFaixaSemUltimaBarra_data();
    void leFaixaSemUltimaBarra();

    void indiceAchadoPeloMesEAnoEmQualquerFimDeLinha_data();
    void indiceAchadoPeloMesEAnoEmQualquerFimDeLinha();
    void buscaIndiceLinhaCurta_data();
    void buscaIndiceLinhaCurta();
    void buscaIndiceChaveDeLinha_data();
    void buscaIndiceChaveDeLinha();
    void buscaIndiceEmTodaPosicao();

    void linhasSeparadasPorQualquerFimDeLinha_data();
    void linhasSeparadasPorQualquerFimDeLinha();
    void leLinhasAusente();
    void linhaMontadaComMesAnoEIndice();

    void tabelaNovaGravaAsDuasPrimeirasLinhas_data();
    void tabelaNovaGravaAsDuasPrimeirasLinhas();
    void linhasGravadasComCrLfSemSobrasDoAntigo_data();
    void linhasGravadasComCrLfSemSobrasDoAntigo();
    void gravaLinhasVaziaNaoTocaNoArquivo();
    void gravacaoEmPastaSomenteLeitura();
    void gravacaoEmPastaAusente();
    void gravacaoSobreUmaPasta();
    void gravacaoComDiscoCheio();
};

// Checks that reading is purely binary. The _ba literal takes its length from the literal itself,
// so the null byte does not cut the sample short and the bytes after it are compared too.
void TesteTabela::leTabelaDevolveOArquivoInteiro()
{
    DiretorioTemporario dir;
    // Bytes nulos, de 8 bits e fins de linha soltos passam sem conversão.
    const QByteArray bytes = "01/1986/100\r\n\0\xE9\r02/1986/101.5\n03/1986/7"_ba;
    QCOMPARE(valorim::leTabela(dir.grava(u"t.tbl"_s, bytes)), bytes);
    // An empty file is a valid result and not an error: the call must return zero bytes without
    // throwing.
    QCOMPARE(valorim::leTabela(dir.grava(u"vazia.tbl"_s, {})), QByteArray());
}

// For reading, a missing file and a missing folder must give the same code, arquivoNaoEncontrado.
// Writing is different: gravacaoEmPastaAusente expects caminhoNaoEncontrado for a missing folder.
void TesteTabela::leTabelaAusente_data()
{
    QTest::addColumn<QString>("caminho");
    QTest::newRow("arquivo ausente") << u"nada.tbl"_s;
    QTest::newRow("pasta ausente") << u"nada/t.tbl"_s;
}

void TesteTabela::leTabelaAusente()
{
    QFETCH(QString, caminho);
    // Must exist before the call even though it is not used by name: the paths are relative, and
    // in another directory a file called nada.tbl could happen to exist.
    DiretorioTemporario dir;
    QCOMPARE(numeroDoErro([&] { valorim::leTabela(caminho); }), codigo::arquivoNaoEncontrado);
}

// Rows for leFaixa, which gets the first and last month and year from the text alone. The rows
// vary mainly the end of the text, since the last line has to be found whether it ends in CR LF,
// in LF or in nothing.
void TesteTabela::faixaVemDaPrimeiraEDaUltimaLinha_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QByteArray>("primeiroMes");
    QTest::addColumn<QByteArray>("primeiroAno");
    QTest::addColumn<QByteArray>("ultimoMes");
    QTest::addColumn<QByteArray>("ultimoAno");

    QTest::newRow("exemplo") << exemplo << "01"_ba
                             << "1986"_ba
                             << "02"_ba
                             << "1986"_ba;
    QTest::newRow("última linha sem fim de linha") << "01/1986/100\r\n02/1986/101.5"_ba
                                                   << "01"_ba
                                                   << "1986"_ba
                                                   << "02"_ba
                                                   << "1986"_ba;
    // Blank lines at the end do not count as the last line: the result must still be 02/1986, from
    // the last line that has content.
    QTest::newRow("linha vazia extra no fim") << "01/1986/100\r\n02/1986/101.5\r\n\r\n"_ba
                                              << "01"_ba
                                              << "1986"_ba
                                              << "02"_ba
                                              << "1986"_ba;
    // Both month and year differ between the two lines, 12/1993 and 01/1994, so swapping first and
    // last, or taking the year from the wrong line, would show up here.
    QTest::newRow("só LF") << "12/1993/5\n01/1994/6\n"_ba
                           << "12"_ba
                           << "1993"_ba
                           << "01"_ba
                           << "1994"_ba;
    // A month without a value still closes the range: the last line is 07/1994 even though nothing
    // follows its second slash.
    QTest::newRow("último valor vazio") << "01/1986/100\r\n07/1994/\r\n"_ba
                                        << "01"_ba
                                        << "1986"_ba
                                        << "07"_ba
                                        << "1994"_ba;
    QTest::newRow("uma linha só") << "07/1994/1\r\n"_ba
                                  << "07"_ba
                                  << "1994"_ba
                                  << "07"_ba
                                  << "1994"_ba;
    // Positions count from 1. This is the shortest text accepted here: "03/1990" takes seven
    // characters and the slash is the eighth, so there is just enough room before it for a
    // two-digit month and a four-digit year.
    QTest::newRow("última barra na posição 8") << "03/1990/"_ba
                                               << "03"_ba
                                               << "1990"_ba
                                               << "03"_ba
                                               << "1990"_ba;
}

void TesteTabela::faixaVemDaPrimeiraEDaUltimaLinha()
{
    QFETCH(QByteArray, texto);
    QFETCH(QByteArray, primeiroMes);
    QFETCH(QByteArray, primeiroAno);
    QFETCH(QByteArray, ultimoMes);
    QFETCH(QByteArray, ultimoAno);

    const valorim::FaixaTabela faixa = valorim::leFaixa(texto);
    QCOMPARE(faixa.primeiroMes, primeiroMes);
    QCOMPARE(faixa.primeiroAno, primeiroAno);
    QCOMPARE(faixa.ultimoMes, ultimoMes);
    QCOMPARE(faixa.ultimoAno, ultimoAno);
}

// Rows that leFaixa must refuse. With no slash, or with the last one before position 8, a full
// MM/AAAA cannot stand in front of it.
void TesteTabela::leFaixaSemUltimaBarra_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::newRow("vazio") << QByteArray();
    QTest::newRow("sem barra") << "011986100\r\n"_ba;
    // The only slash is at position 3, between month and year. The slash that should close the
    // year is missing, so the text is refused although month and year are readable.
    QTest::newRow("só mês e ano") << "01/1986"_ba;
    QTest::newRow("só mês e ano com fim de linha") << "01/1986\r\n"_ba;
    // One character short of the limit: "1/1986/" puts the last slash at position 7, because the
    // month has a single digit.
    QTest::newRow("última barra na posição 7") << "1/1986/5\r\n"_ba;
}

// Texto que não é tabela falha, mas não como arquivo ausente: a janela
// distingue os dois casos.
void TesteTabela::leFaixaSemUltimaBarra()
{
    QFETCH(QByteArray, texto);
    const int numero = numeroDoErro([&] { valorim::leFaixa(texto); });
    QVERIFY2(numero > 0, "deveria falhar");
    QVERIFY(numero != codigo::arquivoNaoEncontrado);
}

// Rows for the search that accepts the key anywhere in the text. The achado column is kept apart
// from valor because a found month may have an empty value, which has to differ from a month that
// is not there.
void TesteTabela::indiceAchadoPeloMesEAnoEmQualquerFimDeLinha_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QByteArray>("mes");
    QTest::addColumn<QByteArray>("ano");
    QTest::addColumn<bool>("achado");
    QTest::addColumn<QByteArray>("valor");

    QTest::newRow("primeira linha") << exemplo << "01"_ba
                                    << "1986"_ba << true << "100"_ba;
    QTest::newRow("segunda linha") << exemplo << "02"_ba
                                   << "1986"_ba << true << "101.5"_ba;
    QTest::newRow("mês ausente") << exemplo << "03"_ba
                                 << "1986"_ba << false << QByteArray();
    QTest::newRow("ano ausente") << exemplo << "02"_ba
                                 << "1987"_ba << false << QByteArray();
    // Mês presente sem valor não é mês ausente.
    QTest::newRow("valor vazio") << "03/1986/\r\n"_ba
                                 << "03"_ba
                                 << "1986"_ba << true << QByteArray();
    // The value would start at index 8, exactly the length of the text. That is the limit case
    // that must still give an empty value rather than a failure.
    QTest::newRow("valor vazio no fim do texto") << "03/1986/"_ba
                                                 << "03"_ba
                                                 << "1986"_ba << true << QByteArray();
    QTest::newRow("última linha sem fim de linha") << "01/1986/100\r\n02/1986/101.5"_ba
                                                   << "02"_ba
                                                   << "1986"_ba << true << "101.5"_ba;
    QTest::newRow("só LF") << "01/1986/100\n02/1986/101.5\n"_ba
                           << "01"_ba
                           << "1986"_ba << true << "100"_ba;
    QTest::newRow("só CR") << "01/1986/100\r02/1986/101.5\r"_ba
                           << "01"_ba
                           << "1986"_ba << true << "100"_ba;
    // A lone CR has to end the previous line and also this value: the result is "101.5", with no
    // CR left at its end.
    QTest::newRow("só CR, última linha") << "01/1986/100\r02/1986/101.5\r"_ba
                                         << "02"_ba
                                         << "1986"_ba << true << "101.5"_ba;
    // Only the line end is removed from the value. The blank stays, so a caller that wants a clean
    // number has to trim it.
    QTest::newRow("branco antes do fim de linha fica") << "01/1986/100 \r\n"_ba
                                                       << "01"_ba
                                                       << "1986"_ba << true << "100 "_ba;
    QTest::newRow("chave duas vezes vale a primeira") << "05/1990/1.5\r\n05/1990/2.5\r\n"_ba
                                                      << "05"_ba
                                                      << "1990"_ba << true << "1.5"_ba;
    // A chave curta casa no meio de "01/1986" e o valor começa oito
    // caracteres depois dela.
    QTest::newRow("mês sem o zero") << "01/1986/100\r\n"_ba
                                    << "1"_ba
                                    << "1986"_ba << true << "00"_ba;
}

void TesteTabela::indiceAchadoPeloMesEAnoEmQualquerFimDeLinha()
{
    QFETCH(QByteArray, texto);
    QFETCH(QByteArray, mes);
    QFETCH(QByteArray, ano);
    QFETCH(bool, achado);
    QFETCH(QByteArray, valor);

    const std::optional<QByteArray> resultado = valorim::buscaIndice(texto, mes, ano);
    QCOMPARE(resultado.has_value(), achado);
    // The value may be read only when there is one: dereferencing an empty std::optional is
    // undefined behaviour. For the rows not found, has_value() already says everything.
    if (achado)
        QCOMPARE(*resultado, valor);
    // Pins the default mode: leaving out the fourth argument must be the same as passing
    // Busca::emQualquerLugar, for found and absent keys alike.
    QCOMPARE(valorim::buscaIndice(texto, mes, ano, Busca::emQualquerLugar), resultado);
}

void TesteTabela::buscaIndiceLinhaCurta_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::newRow("CR LF") << "01/1986\r\n"_ba;
    // The key takes indices 0 to 6 and the LF is at 7, so eight characters after the start of the
    // key is already the next line. The search must fail instead of returning "02/1986/5" as the
    // value of 01/1986.
    QTest::newRow("só LF") << "01/1986\n02/1986/5\n"_ba;
    QTest::newRow("fim do texto") << "01/1986"_ba;
}

// Menos de oito caracteres entre a chave e o fim da linha falha, e não como
// arquivo ausente.
void TesteTabela::buscaIndiceLinhaCurta()
{
    QFETCH(QByteArray, texto);
    const int numero = numeroDoErro([&] { valorim::buscaIndice(texto, "01"_ba, "1986"_ba); });
    QVERIFY2(numero > 0, "deveria falhar");
    QVERIFY(numero != codigo::arquivoNaoEncontrado);
}

// Rows for the strict mode, in which the key counts only at the start of the text or right after a
// line end, and only when a slash follows it.
void TesteTabela::buscaIndiceChaveDeLinha_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QByteArray>("mes");
    QTest::addColumn<QByteArray>("ano");
    QTest::addColumn<bool>("achado");
    QTest::addColumn<QByteArray>("valor");

    const QByteArray tabela = "01/1990/50.25\r\n"_ba;
    // "1/1990" does occur in the text, at index 1, but after a "0" and not at the start of a line.
    // The looser mode accepts such a match, as the row "mês sem o zero" of the earlier test shows.
    QTest::newRow("mês sem o zero não é chave") << tabela << "1"_ba
                                                << "1990"_ba << false << QByteArray();
    QTest::newRow("chave no começo do texto") << tabela << "01"_ba
                                              << "1990"_ba << true << "50.25"_ba;
    // A rejected match must not end the search. The first 01/1990 is inside the line of 05/1990
    // and would give "7"; the search has to go on to the second line and return "50.25".
    QTest::newRow("primeiro no meio da linha, depois como chave")
        << "05/1990/x01/1990/7\r\n01/1990/50.25\r\n"_ba
        << "01"_ba
        << "1990"_ba << true << "50.25"_ba;
    // The key matches the first seven bytes of the line, but the next byte is "1" and not a slash,
    // so the year in the text is a longer one.
    QTest::newRow("sem barra depois da chave") << "01/19901/3\r\n"_ba
                                               << "01"_ba
                                               << "1990"_ba << false << QByteArray();
    QTest::newRow("depois de LF") << "01/1990/1\n02/1990/2\n"_ba
                                  << "02"_ba
                                  << "1990"_ba << true << "2"_ba;
    QTest::newRow("depois de CR") << "01/1990/1\r02/1990/2\r"_ba
                                  << "02"_ba
                                  << "1990"_ba << true << "2"_ba;
    QTest::newRow("última linha sem fim de linha") << "01/1990/1\r\n02/1990/2.5"_ba
                                                   << "02"_ba
                                                   << "1990"_ba << true << "2.5"_ba;
    QTest::newRow("valor vazio") << "01/1990/\r\n"_ba
                                 << "01"_ba
                                 << "1990"_ba << true << QByteArray();
    QTest::newRow("ausente") << tabela << "02"_ba
                             << "1990"_ba << false << QByteArray();
}

void TesteTabela::buscaIndiceChaveDeLinha()
{
    QFETCH(QByteArray, texto);
    QFETCH(QByteArray, mes);
    QFETCH(QByteArray, ano);
    QFETCH(bool, achado);
    QFETCH(QByteArray, valor);

    const std::optional<QByteArray> resultado =
        valorim::buscaIndice(texto, mes, ano, Busca::chaveDeLinha);
    QCOMPARE(resultado.has_value(), achado);
    if (achado)
        QCOMPARE(*resultado, valor);
}

// A busca anda de 16 em 16 bytes: a chave é achada em qualquer posição,
// inclusive atravessando o fim de um bloco ou encostada no fim do texto, e um
// quase igual antes dela não engana.
void TesteTabela::buscaIndiceEmTodaPosicao()
{
    // Forty offsets make the start of the key pass through each position of a 16-byte block at
    // least twice.
    for (int antes = 0; antes < 40; ++antes) {
        // Three candidates in one text: 05/1991, which differs from the key only in its last
        // digit; 05/1990 at offset antes + 8, after a blank; and 05/1990 at antes + 19, after CR
        // LF. The loose search must stop at the second and give "7", the strict one must go on to
        // the third and give "8".
        const QByteArray texto = QByteArray(antes, '9') + "05/1991 05/1990/7\r\n05/1990/8";
        QCOMPARE(valorim::buscaIndice(texto, "05"_ba, "1990"_ba), std::optional("7"_ba));
        QCOMPARE(valorim::buscaIndice(texto, "05"_ba, "1990"_ba, Busca::chaveDeLinha),
                 std::optional("8"_ba));
        // The filler is the digit "1", which is also the first byte of the key, so there are many
        // false starts before the real one. The value "3" is the last byte of the text, with no
        // line end after it.
        const QByteArray noFim = QByteArray(antes, '1') + "\n12/2000/3";
        QCOMPARE(valorim::buscaIndice(noFim, "12"_ba, "2000"_ba, Busca::chaveDeLinha),
                 std::optional("3"_ba));
        // Differs from the text only in the last digit of the year, so the search must go through
        // to the end and return nothing, without failing for lack of bytes.
        QCOMPARE(valorim::buscaIndice(noFim, "12"_ba, "2001"_ba), std::nullopt);
    }
}

// Rows for the splitting rule: CR LF together is one line end, while a lone CR or a lone LF is one
// by itself. A line end closes a line and does not open another, so "a\nb\n" has two lines and not
// three.
void TesteTabela::linhasSeparadasPorQualquerFimDeLinha_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QByteArrayList>("linhas");

    QTest::newRow("exemplo") << exemplo << linhasDoExemplo;
    QTest::newRow("última linha sem fim de linha") << "a\r\nb"_ba << QByteArrayList{"a", "b"};
    QTest::newRow("só LF") << "a\nb\n"_ba << QByteArrayList{"a", "b"};
    QTest::newRow("só CR") << "a\rb\r"_ba << QByteArrayList{"a", "b"};
    QTest::newRow("fins misturados") << "a\rb\nc\r\nd"_ba << QByteArrayList{"a", "b", "c", "d"};
    // The second CR LF closes an empty line of its own, which is kept: three lines, the last one
    // empty. leFaixa, in contrast, passes over such a line.
    QTest::newRow("linha vazia extra no fim")
        << "a\r\nb\r\n\r\n"_ba << QByteArrayList{"a", "b", ""};
    QTest::newRow("linha vazia no meio") << "a\r\n\r\nb"_ba << QByteArrayList{"a", "", "b"};
    QTest::newRow("LF LF são dois fins") << "a\n\nb"_ba << QByteArrayList{"a", "", "b"};
    QTest::newRow("LF CR são dois fins") << "a\n\rb"_ba << QByteArrayList{"a", "", "b"};
    // The first CR is not followed by LF and ends "a" alone; the CR LF after it ends an empty
    // line. Pairing must therefore look at the byte right after each CR.
    QTest::newRow("CR antes de CR LF") << "a\r\r\nb"_ba << QByteArrayList{"a", "", "b"};
    // Together with the next row, fixes the difference between one empty line and no line at all:
    // a line end alone gives a list with one empty item, an empty text gives an empty list.
    QTest::newRow("só um fim de linha") << "\r\n"_ba << QByteArrayList{""};
    QTest::newRow("vazio") << QByteArray() << QByteArrayList();
    QTest::newRow("brancos ficam") << " a \r\n"_ba << QByteArrayList{" a "};
}

void TesteTabela::linhasSeparadasPorQualquerFimDeLinha()
{
    QFETCH(QByteArray, texto);
    QFETCH(QByteArrayList, linhas);
    DiretorioTemporario dir;
    QCOMPARE(valorim::leLinhas(dir.grava(u"t.tbl"_s, texto)), linhas);
}

void TesteTabela::leLinhasAusente()
{
    DiretorioTemporario dir;
    QCOMPARE(numeroDoErro([&] { valorim::leLinhas(dir.caminho(u"nada.tbl"_s)); }),
             codigo::arquivoNaoEncontrado);
}

// The line is joined with slashes and carries no line end; the functions that write to disk add
// the CR LF.
void TesteTabela::linhaMontadaComMesAnoEIndice()
{
    QCOMPARE(valorim::montaLinha("03"_ba, "1986"_ba, "1.5"_ba), "03/1986/1.5"_ba);
}

void TesteTabela::tabelaNovaGravaAsDuasPrimeirasLinhas_data()
{
    QTest::addColumn<QByteArray>("anterior");
    QTest::newRow("arquivo novo") << QByteArray();
    // The old file has 213 bytes and the new one 28, so writing over it without truncating would
    // leave 185 old bytes at the end.
    QTest::newRow("sobre arquivo maior") << QByteArray(QByteArray(200, 'x') + "\r\n12/1999/3\r\n");
}

void TesteTabela::tabelaNovaGravaAsDuasPrimeirasLinhas()
{
    QFETCH(QByteArray, anterior);
    DiretorioTemporario dir;
    // A null QByteArray, not merely an empty one, marks the row in which the file must not exist
    // beforehand; in the other row the old content is written first.
    const QString caminho =
        anterior.isNull() ? dir.caminho(u"t.tbl"_s) : dir.grava(u"t.tbl"_s, anterior);
    valorim::gravaTabelaNova(caminho, linhasDoExemplo[0], linhasDoExemplo[1]);
    QCOMPARE(dir.le(u"t.tbl"_s), exemplo);
    // Besides the content, the folder must hold nothing but the table: no auxiliary file may
    // remain after a successful write.
    QCOMPARE(conteudoDe(QDir::currentPath()), QStringList{u"t.tbl"_s});
}

void TesteTabela::linhasGravadasComCrLfSemSobrasDoAntigo_data()
{
    QTest::addColumn<QByteArrayList>("linhas");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("uma linha") << QByteArrayList{"01/1986/100"} << "01/1986/100\r\n"_ba;
    QTest::newRow("exemplo") << linhasDoExemplo << exemplo;
    QTest::newRow("linha vazia no meio") << QByteArrayList{"a", "", "b"} << "a\r\n\r\nb\r\n"_ba;
    // Each item gets its own CR LF, including the last empty one. That is why an empty last line
    // survives the write and is read back as an item.
    QTest::newRow("linha vazia no fim") << QByteArrayList{"a", ""} << "a\r\n\r\n"_ba;
    QTest::newRow("bytes de 8 bits") << QByteArrayList{"\xE9\xFF"} << "\xE9\xFF\r\n"_ba;
}

// Sempre sobre um arquivo maior: do antigo não pode sobrar nada.
void TesteTabela::linhasGravadasComCrLfSemSobrasDoAntigo()
{
    QFETCH(QByteArrayList, linhas);
    QFETCH(QByteArray, bytes);
    DiretorioTemporario dir;
    const QString caminho = dir.grava(u"t.tbl"_s, QByteArray(300, 'x') + "\r\n");

    valorim::gravaLinhas(caminho, linhas);
    QCOMPARE(dir.le(u"t.tbl"_s), bytes);
    // Reading back must return the same list, which ties the writing rule to the splitting rule:
    // changing the line ends on one side only breaks this check.
    QCOMPARE(valorim::leLinhas(caminho), linhas);
    QCOMPARE(conteudoDe(QDir::currentPath()), QStringList{u"t.tbl"_s});
}

// An empty list is refused before anything changes on disk: an existing table keeps its 28 bytes,
// and a path that did not exist is not created as an empty file.
void TesteTabela::gravaLinhasVaziaNaoTocaNoArquivo()
{
    DiretorioTemporario dir;
    const QString caminho = dir.grava(u"t.tbl"_s, exemplo);

    const int numero = numeroDoErro([&] { valorim::gravaLinhas(caminho, {}); });
    QVERIFY2(numero > 0, "deveria falhar");
    QVERIFY(numero != codigo::arquivoNaoEncontrado);
    QCOMPARE(dir.le(u"t.tbl"_s), exemplo);

    QVERIFY(numeroDoErro([&] { valorim::gravaLinhas(dir.caminho(u"nova.tbl"_s), {}); }) > 0);
    QCOMPARE(conteudoDe(QDir::currentPath()), QStringList{u"t.tbl"_s});
}

void TesteTabela::gravacaoEmPastaSomenteLeitura()
{
    DiretorioTemporario dir;
    QVERIFY(QDir().mkdir(u"protegida"_s));
    const QString pasta = dir.caminho(u"protegida"_s);
    // Has to be written before the guards below, while the folder still accepts new files.
    const QString caminho = dir.grava(u"protegida/t.tbl"_s, exemplo);

    valorim::teste::liberaParaTodos(pasta);
    // Both the folder and the file are protected, so neither replacing the file nor writing into
    // it is open. Locals are destroyed in reverse order, so the two guards end before dir does.
    const valorim::teste::PastaSomenteLeitura protecao(pasta);
    const valorim::teste::ArquivoSomenteLeitura protecaoDoArquivo(caminho);

    // Permission bits do not hold back root, so the calls go through comoUsuarioComum; otherwise
    // the writes could succeed when the tests run as root. The error becomes a plain number inside
    // the inner call, and the comparisons are made outside.
    const int linhas = valorim::teste::comoUsuarioComum(
        [&] { return numeroDoErro([&] { valorim::gravaLinhas(caminho, {"a"}); }); });
    const int nova = valorim::teste::comoUsuarioComum(
        [&] { return numeroDoErro([&] { valorim::gravaTabelaNova(caminho, "a", "b"); }); });
    QVERIFY2(linhas > 0 && nova > 0, "deveria falhar");
    QCOMPARE(linhas, codigo::permissaoNegada);
    QCOMPARE(nova, codigo::permissaoNegada);
    QCOMPARE(dir.le(u"protegida/t.tbl"_s), exemplo);
    QCOMPARE(conteudoDe(pasta), QStringList{u"t.tbl"_s});
}

void TesteTabela::gravacaoEmPastaAusente()
{
    DiretorioTemporario dir;
    const QString caminho = dir.caminho(u"nada/t.tbl"_s);
    QCOMPARE(numeroDoErro([&] { valorim::gravaLinhas(caminho, linhasDoExemplo); }),
             codigo::caminhoNaoEncontrado);
    QCOMPARE(numeroDoErro([&] { valorim::gravaTabelaNova(caminho, "a", "b"); }),
             codigo::caminhoNaoEncontrado);
    // The missing folder must not be created along the way: the listing stays empty after both
    // attempts.
    QCOMPARE(conteudoDe(QDir::currentPath()), QStringList());
}

void TesteTabela::gravacaoSobreUmaPasta()
{
    DiretorioTemporario dir;
    QVERIFY(QDir().mkdir(u"t.tbl"_s));
    // A file inside makes the folder non-empty and lets the test notice if a failed write had
    // removed or replaced it.
    dir.grava(u"t.tbl/dentro"_s, exemplo);
    const QString caminho = dir.caminho(u"t.tbl"_s);

    QVERIFY(numeroDoErro([&] { valorim::gravaLinhas(caminho, linhasDoExemplo); }) > 0);
    QVERIFY(numeroDoErro([&] { valorim::gravaTabelaNova(caminho, "a", "b"); }) > 0);
    QVERIFY(QFileInfo(caminho).isDir());
    QCOMPARE(dir.le(u"t.tbl/dentro"_s), exemplo);
    QCOMPARE(conteudoDe(QDir::currentPath()), QStringList{u"t.tbl"_s});
}

void TesteTabela::gravacaoComDiscoCheio()
{
    DiretorioTemporario dir;
    const QString velha = dir.grava(u"velha.tbl"_s, "12/1985/99\r\n"_ba);
    const QString nova = dir.caminho(u"nova.tbl"_s);
    // Declared outside the block so that the numbers outlive cheio: the checks, and any report
    // they print, run only after the limit has ended.
    int sobreVelha = 0, emNova = 0, linhas = 0;
    {
        // Cabem dez bytes: a escrita falha no meio do conteúdo.
        const valorim::teste::DiscoCheio cheio(10);
        // "01/1986/100" alone has 11 characters, one more than fits, so neither write can
        // complete. An old table must then keep its previous content, and a new one must not
        // appear.
        sobreVelha = numeroDoErro([&] { valorim::gravaTabelaNova(velha, "01/1986/100", "x"); });
        emNova = numeroDoErro([&] { valorim::gravaTabelaNova(nova, "01/1986/100", "x"); });
        linhas = numeroDoErro([&] { valorim::gravaLinhas(velha, linhasDoExemplo); });
    }
    QVERIFY2(sobreVelha > 0 && emNova > 0 && linhas > 0, "a falha precisa ser contada");
    QCOMPARE(dir.le(u"velha.tbl"_s), "12/1985/99\r\n"_ba);
    // Neither nova.tbl nor a partly written file may remain; only the old table is left in the
    // folder.
    QCOMPARE(conteudoDe(QDir::currentPath()), QStringList{u"velha.tbl"_s});
}

// Runs the tests with a QCoreApplication, so no screen is needed. The .moc include below is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TesteTabela)
#include "tst_tabela.moc"
