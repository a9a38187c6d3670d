/*
 * Checks the updating of amounts by an index table and the CSV form in which those amounts are
 * stored. The calculation tests turn short "month=value" texts into entries, run them against a
 * small table or an official one, and compare each row, the refusals and the total. The CSV tests
 * go through the writer, the reader or both, down to the exact bytes. The fixtures are constants,
 * so the tests share no changing state and can run in any order.
 */
#include "tables/arquivo.h"
#include "tables/calculomemoria.h"

#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;
using valorim::CalculoMemoria;
using valorim::Parcela;

namespace {

// Três meses de 2000 com 10% ao mês; 04/2000 com fator zero.
const QByteArray pequena = "01/2000/100\r\n02/2000/110\r\n03/2000/121\r\n04/2000/0\r\n"_ba;

// The decimal separator comes first and the thousands separator second. Both orders compile, so a
// swap would only show in the values: "1.500" would be read as 1.5 and not as 1500.
const valorim::Separadores portugues{u',', u'.'};

QByteArray tabelaOficial(const QString &nome)
{
    // VALORIM_DADOS has to be a string literal set by the build, because it is joined to "/" at
    // compile time.
    return valorim::leArquivo(QStringLiteral(VALORIM_DADOS "/") + nome);
}

// "07/1994=1.000,00" vira a parcela do mês com esse valor.
QList<Parcela> parcelas(const QStringList &textos)
{
    // Splits at the first =, so "02/2000=" gives an empty value. Each text needs an =: without
    // one, both month and value would become the whole text. The description carries the full
    // text, which lets a comparison notice entries that changed places.
    QList<Parcela> lista;
    for (const QString &t : textos) {
        const qsizetype igual = t.indexOf(u'=');
        lista.append({t.left(igual), t.mid(igual + 1), u"descrição "_s + t});
    }
    return lista;
}

// Cada linha como o usuário a lê: o valor atualizado em centavos ou a recusa.
QStringList resultados(const CalculoMemoria &calculo)
{
    // The currency pointer is null when the month could not be read, and such a row starts with
    // "-". A refused row shows its reason in place of the amount, so one list of strings checks
    // currency, amount and refusal together.
    QStringList lista;
    for (const valorim::LinhaMemoria &l : calculo.linhas) {
        const QString moeda = l.moeda ? QString::fromUtf16(l.moeda->simbolo) : u"-"_s;
        lista.append(l.entraNoTotal() ? moeda + u' ' + QString::number(l.atualizado, 'f', 2)
                                      : moeda + u' ' + l.recusa);
    }
    return lista;
}

} // namespace

class TesteCalculo : public QObject
{
    Q_OBJECT

private slots:
    void cadaValorAtualizadoEOTotalEmCentavos_data();
    void cadaValorAtualizadoEOTotalEmCentavos();
    void fatoresDaLinha();
    void mesFinalForaDaTabela();
    void mesesDaTabela();
    void csvIdaEVolta_data();
    void csvIdaEVolta();
    void csvComOuSemTitulosViraValores_data();
    void csvComOuSemTitulosViraValores();
    void csvGravadoComAspasOndePrecisa_data();
    void csvGravadoComAspasOndePrecisa();
    void csvLidoIgualEmQualquerIdioma_data();
    void csvLidoIgualEmQualquerIdioma();
    void mesEscritoComDoisAlgarismos_data();
    void mesEscritoComDoisAlgarismos();
};

void TesteCalculo::cadaValorAtualizadoEOTotalEmCentavos_data()
{
    // The total is given in addition to the rows, so that it is checked against a number written
    // by hand and not only against the sum the test makes itself.
    QTest::addColumn<QByteArray>("tabela");
    QTest::addColumn<QStringList>("valores");
    QTest::addColumn<QString>("mesFinal");
    QTest::addColumn<QStringList>("esperado");
    QTest::addColumn<double>("total");

    QTest::newRow("um valor até o último mês")
        << pequena << QStringList{u"01/2000=1.000,00"_s} << u"03/2000"_s
        << QStringList{u"R$ 1210.00"_s} << 1210.0;
    QTest::newRow("mês final no meio da tabela")
        << pequena << QStringList{u"01/2000=1000"_s} << u"02/2000"_s << QStringList{u"R$ 1100.00"_s}
        << 1100.0;
    // 1.100,00 ÷ 110 × 121 gives 1210, and with 121 and 0.50 the total is 1331.50. The month
    // "2/2000" is accepted with a single digit.
    QTest::newRow("vários valores somados")
        << pequena << QStringList{u"01/2000=100"_s, u"2/2000=1.100,00"_s, u"03/2000=0,5"_s}
        << u"03/2000"_s << QStringList{u"R$ 121.00"_s, u"R$ 1210.00"_s, u"R$ 0.50"_s} << 1331.5;
    QTest::newRow("valor no próprio mês final")
        << pequena << QStringList{u"03/2000=10"_s} << u"03/2000"_s << QStringList{u"R$ 10.00"_s}
        << 10.0;
    // One row for each kind of refusal, next to one good value: 100 ÷ 100 × 110 = 110. The entry
    // of 04/2000 has two faults, a zero index and a month after the final one, and the zero index
    // is the one reported. A valid month keeps its currency even when the row is refused; 13/2000
    // and 01/00 have none.
    QTest::newRow("linhas ruins ficam fora do total")
        << pequena << QStringList{u"01/2000=100"_s, u"05/2000=100"_s, u"01/2000=cem"_s,
                                  u"03/2000=100"_s, u"13/2000=100"_s, u"01/00=100"_s,
                                  u"02/2000="_s,    u"04/2000=1"_s,   u"01/2000=1.00,0"_s}
        << u"02/2000"_s
        << QStringList{u"R$ 110.00"_s,
                       u"R$ Não há este mês/ano na tabela."_s,
                       u"R$ O valor não é um número."_s,
                       u"R$ O mês final vem antes do mês deste valor."_s,
                       u"- Mês inválido: escreva mês/ano, como 07/1994."_s,
                       u"- Mês inválido: escreva mês/ano, como 07/1994."_s,
                       u"R$ Falta o valor."_s,
                       u"R$ O índice de 04/2000 na tabela é zero: não é possível "
                       u"atualizar por ele."_s,
                       u"R$ O valor não é um número."_s}
        << 110.0;
    // As âncoras das calculadoras oficiais (tst_tabelas_oficiais): o fator de
    // um mês vale durante ele, e "até 12/2025" é o fator de 01/2026.
    const QByteArray ipca = tabelaOficial(u"ipca.tbl"_s);
    // The currency sign follows the month of each value, not the final month. Equal amounts for
    // 06/1994 and 07/1994 need the same factor in both months.
    QTest::newRow("IPCA até 12/2025: reais e URVs, ao par")
        << ipca << QStringList{u"07/1994=1.000,00"_s, u"06/1994=1000"_s} << u"01/2026"_s
        << QStringList{u"R$ 8635.84"_s, u"URV 8635.84"_s} << 8635.84 * 2;
    // "1.500" and "1500,00" are the same number with these separators, so both rows must give
    // 3.88.
    QTest::newRow("IPCA até 05/2020: cruzeiros de 1985 em reais")
        << ipca << QStringList{u"05/1985=1.500"_s, u"05/1985=1500,00"_s} << u"06/2020"_s
        << QStringList{u"Cr$ 3.88"_s, u"Cr$ 3.88"_s} << 3.88 * 2;
    QTest::newRow("IPCA até 05/2024: R$ 100 de 07/1994")
        << ipca << QStringList{u"07/1994=100"_s, u"05/1994=100"_s} << u"06/2024"_s
        << QStringList{u"R$ 808.02"_s, u"URV 808.02"_s} << 1616.04;
}

void TesteCalculo::cadaValorAtualizadoEOTotalEmCentavos()
{
    QFETCH(QByteArray, tabela);
    QFETCH(QStringList, valores);
    QFETCH(QString, mesFinal);
    QFETCH(QStringList, esperado);
    QFETCH(double, total);

    const CalculoMemoria calculo =
        valorim::calculaMemoria(tabela, parcelas(valores), mesFinal, portugues);
    // Comparing the texts first makes a failure show the amount or refusal that differs.
    QCOMPARE(resultados(calculo), esperado);
    QCOMPARE(calculo.linhas.size(), valores.size());
    // Every entry keeps its row and its position, refused or not, with month, value and
    // description as they were given.
    for (qsizetype i = 0; i < valores.size(); ++i)
        QCOMPARE(calculo.linhas[i].parcela, parcelas(valores)[i]);
    // Each amount is rounded before it is added. Two amounts of 1.004 are shown as 1.00 each and
    // must total 2.00, whereas rounding only the sum, 2.008, would give 2.01.
    double soma = 0;
    int recusadas = 0;
    for (const valorim::LinhaMemoria &l : calculo.linhas) {
        if (l.entraNoTotal())
            soma += std::round(l.atualizado * 100) / 100;
        else
            ++recusadas;
    }
    // O total é a soma dos valores como a memória os mostra, em centavos.
    QCOMPARE(calculo.total, soma);
    QCOMPARE(calculo.recusadas, recusadas);
    // Rounded on both sides because the expected totals are themselves sums or products of binary
    // fractions, such as 3.88 * 2.
    QCOMPARE(std::round(calculo.total * 100) / 100, std::round(total * 100) / 100);
}

// Os números de uma linha são os da regra da janela principal, na mesma
// ordem de conta: valor ÷ fator do mês × fator do mês final.
void TesteCalculo::fatoresDaLinha()
{
    const QByteArray ipca = tabelaOficial(u"ipca.tbl"_s);
    const CalculoMemoria calculo =
        valorim::calculaMemoria(ipca, {{u"07/1994"_s, u"1.000,00"_s, {}}}, u"01/2026"_s, portugues);
    const valorim::LinhaMemoria &linha = calculo.linhas.at(0);
    // QCOMPARE on doubles allows a tiny relative difference, so these long constants are compared
    // almost to their last digit.
    QCOMPARE(linha.fatorMes, 857.266271738618);
    QCOMPARE(calculo.fatorFinal, 7403.21683339534);
    QCOMPARE(linha.atualizado, 1000 / 857.266271738618 * 7403.21683339534);
    QCOMPARE(linha.fatorAcumulado, 7403.21683339534 / 857.266271738618);
    // The percentage is the accumulated factor less one, times 100: a factor of about 8.63584
    // gives 763.58.
    QCOMPARE(std::round(linha.percentual * 100) / 100, 763.58);
    QCOMPARE(QString::fromUtf16(linha.moeda->nome), u"REAIS"_s);
}

void TesteCalculo::mesFinalForaDaTabela()
{
    // A final month that the table lacks refuses each row but does not drop it: two entries give
    // two refusals and a total of zero.
    const CalculoMemoria calculo = valorim::calculaMemoria(
        pequena, {{u"01/2000"_s, u"1"_s, {}}, {u"02/2000"_s, u"2"_s, {}}}, u"12/2000"_s, portugues);
    QCOMPARE(calculo.total, 0.0);
    QCOMPARE(calculo.recusadas, 2);
    QCOMPARE(calculo.linhas.at(1).recusa, u"Não há o mês final na tabela."_s);
    // A zero index in the final month is refused as well, and the text names that month, 04/2000,
    // not the month of the entry.
    const CalculoMemoria zero =
        valorim::calculaMemoria(pequena, {{u"01/2000"_s, u"1"_s, {}}}, u"04/2000"_s, portugues);
    QCOMPARE(zero.linhas.at(0).recusa,
             u"O índice de 04/2000 na tabela é zero: não é possível atualizar por ele."_s);
}

void TesteCalculo::mesesDaTabela()
{
    // Months come in table order, and 04/2000 is listed although its index is zero. In the second
    // table, "lixo" and month 13 are skipped without ending the reading, and the last line counts
    // even with no line break after it.
    QCOMPARE(valorim::mesesDaTabela(pequena),
             (QStringList{u"01/2000"_s, u"02/2000"_s, u"03/2000"_s, u"04/2000"_s}));
    // Sem CR LF no fim, com LF só, e uma linha que não é de mês.
    QCOMPARE(valorim::mesesDaTabela("11/2099/100\nlixo\n13/2099/1\r\n12/2099/101.5"_ba),
             (QStringList{u"11/2099"_s, u"12/2099"_s}));
    // These two months are tied to the data file: a table extended past 01/2026 makes the last
    // check fail until it is updated here.
    const QStringList ipca = valorim::mesesDaTabela(tabelaOficial(u"ipca.tbl"_s));
    QCOMPARE(ipca.first(), u"02/1980"_s);
    QCOMPARE(ipca.last(), u"01/2026"_s);
}

// Descriptions that could be damaged on the way: the separator, quotes, line breaks inside a
// field, and first characters that a spreadsheet takes for a formula. Those starting with an
// apostrophe come back intact only if reading removes just what writing added.
void TesteCalculo::csvIdaEVolta_data()
{
    QTest::addColumn<QString>("descricao");
    QTest::newRow("simples") << u"parcela 1"_s;
    QTest::newRow("acentos") << u"aluguel de março, atrasado"_s;
    QTest::newRow("ponto e vírgula") << u"multa; juros"_s;
    QTest::newRow("aspas") << u"o \"principal\"; e mais"_s;
    QTest::newRow("vazia") << QString();
    QTest::newRow("várias linhas") << u"linha 1\nlinha 2"_s;
    QTest::newRow("CR LF dentro") << u"linha 1\r\nlinha 2; \"fim\"\r\n"_s;
    QTest::newRow("começa por =") << u"=SOMA(A1:A9)"_s;
    QTest::newRow("começa por -") << u"-5 de desconto"_s;
    QTest::newRow("começa por @") << u"@cliente"_s;
    QTest::newRow("apóstrofo e +") << u"''+1"_s;
    QTest::newRow("apóstrofo só") << u"'citação'"_s;
}

void TesteCalculo::csvIdaEVolta()
{
    QFETCH(QString, descricao);
    // The second entry shows that a description with quotes or line breaks does not swallow the
    // record after it.
    const QList<Parcela> valores{{u"07/1994"_s, u"1.000,50"_s, descricao},
                                 {u"05/1985"_s, u"1500"_s, u"outra"_s}};
    const QByteArray texto = valorim::escreveCsv(valores, portugues);
    QVERIFY(texto.startsWith("mes;valor;descricao\r\n"));
    // O valor volta com a vírgula do idioma, sem o milhar: o mesmo número.
    const QList<Parcela> lidos = valorim::leCsv(texto, portugues);
    QCOMPARE(lidos.size(), 2);
    // The first value returns in another form, "1.000,50" as "1000,50", so its fields are compared
    // one by one. "1500" has nothing to change, and the second entry can be compared whole.
    QCOMPARE(lidos[0].valor, u"1000,50"_s);
    QCOMPARE(lidos[0].descricao, descricao);
    QCOMPARE(lidos[1], valores[1]);
}

void TesteCalculo::csvComOuSemTitulosViraValores_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<QStringList>("esperado");

    // With no title line, the first line is already a value and must not be skipped.
    QTest::newRow("sem títulos, só LF") << "07/1994;1000;a\n05/1985;1,5;b\n"_ba
                                        << QStringList{u"07/1994|1000|a"_s, u"05/1985|1,5|b"_s};
    // The titles must be recognised with accents and after the byte order mark, and empty lines
    // give no entry. When editing these literals, note that a hex escape takes in any hex digit
    // that follows it.
    QTest::newRow("títulos com acento, BOM e linhas vazias")
        << "\xEF\xBB\xBFm\xC3\xAAs;valor;descri\xC3\xA7\xC3\xA3o\r\n\r\n07/1994;1;x\r\n"_ba
        << QStringList{u"07/1994|1|x"_s};
    // An empty month or value still gives an entry.
    QTest::newRow("campos que faltam ficam vazios")
        << "mes;valor;descricao\n07/1994\n;2;\n"_ba << QStringList{u"07/1994||"_s, u"|2|"_s};
    // The description is the last field, so the text after its own semicolons stays part of it.
    QTest::newRow("descrição com ponto e vírgula sem aspas")
        << "07/1994;1;multa;juros\n"_ba << QStringList{u"07/1994|1|multa;juros"_s};
    QTest::newRow("aspas através das linhas")
        << "07/1994;1;\"linha 1\r\nlinha 2\nlinha 3\"\r\n05/1985;2;b\n"_ba
        << QStringList{u"07/1994|1|linha 1\r\nlinha 2\nlinha 3"_s, u"05/1985|2|b"_s};
    // Quotes opened in the middle of a field also protect the line break, and the quotes
    // themselves are dropped.
    QTest::newRow("aspas no meio do campo, através da linha")
        << "07/1994;1;a \"b\nc\" d\n"_ba << QStringList{u"07/1994|1|a b\nc d"_s};
    // The apostrophe goes only when a formula character follows it, so the one in 'texto stays.
    QTest::newRow("o apóstrofo diante de = sai")
        << "07/1994;1;'=x\n05/1985;2;'texto\n"_ba
        << QStringList{u"07/1994|1|=x"_s, u"05/1985|2|'texto"_s};
    // The byte E7 followed by "o" is not valid UTF-8, so the text has to be read as Latin-1 for
    // the ç to appear.
    QTest::newRow("Latin-1 de planilha antiga")
        << "07/1994;1;aluguel de mar\xE7o\n"_ba << QStringList{u"07/1994|1|aluguel de março"_s};
}

void TesteCalculo::csvComOuSemTitulosViraValores()
{
    QFETCH(QByteArray, texto);
    QFETCH(QStringList, esperado);
    QStringList lidos;
    // Joining with | keeps an empty field visible: a line with only a month becomes "07/1994||".
    for (const Parcela &p : valorim::leCsv(texto, portugues))
        lidos.append(p.mes + u'|' + p.valor + u'|' + p.descricao);
    QCOMPARE(lidos, esperado);
}

// Como a linha sai no arquivo: entre aspas o campo que as pede, e a
// descrição que a planilha tomaria por fórmula com um apóstrofo na frente.
void TesteCalculo::csvGravadoComAspasOndePrecisa_data()
{
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QByteArray>("linha");

    QTest::newRow("simples") << u"aluguel"_s << "07/1994;1;aluguel"_ba;
    QTest::newRow("LF") << u"a\nb"_s << "07/1994;1;\"a\nb\""_ba;
    QTest::newRow("CR") << u"a\rb"_s << "07/1994;1;\"a\rb\""_ba;
    // Quotes inside a quoted field are doubled: a;"b" becomes "a;""b""" in the file.
    QTest::newRow("ponto e vírgula e aspas") << u"a;\"b\""_s << "07/1994;1;\"a;\"\"b\"\"\""_ba;
    // The apostrophe goes inside the quotes, as part of the text, and the inner quotes are doubled
    // as usual.
    QTest::newRow("=") << u"=HIPERLINK(\"x\")"_s << "07/1994;1;\"'=HIPERLINK(\"\"x\"\")\""_ba;
    QTest::newRow("+") << u"+55 11"_s << "07/1994;1;'+55 11"_ba;
    QTest::newRow("-") << u"-10%"_s << "07/1994;1;'-10%"_ba;
    QTest::newRow("@") << u"@SOMA(1)"_s << "07/1994;1;'@SOMA(1)"_ba;
    // One more apostrophe is added here. Without it, reading would remove the user's own and
    // return "=x".
    QTest::newRow("apóstrofo antes de =") << u"'=x"_s << "07/1994;1;''=x"_ba;
    QTest::newRow("= no meio") << u"a=b"_s << "07/1994;1;a=b"_ba;
}

void TesteCalculo::csvGravadoComAspasOndePrecisa()
{
    QFETCH(QString, descricao);
    QFETCH(QByteArray, linha);
    // Compares the whole output, so the titles and the CR LF after each record are part of what is
    // fixed here.
    QCOMPARE(valorim::escreveCsv({{u"07/1994"_s, u"1"_s, descricao}}, portugues),
             "mes;valor;descricao\r\n"_ba + linha + "\r\n");
}

void TesteCalculo::csvLidoIgualEmQualquerIdioma_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QByteArray>("noArquivo");
    QTest::addColumn<double>("valor");
    QTest::newRow("milhar") << u"1.500"_s << "1500"_ba << 1500.0;
    QTest::newRow("centavos") << u"1000,50"_s << "1000.50"_ba << 1000.5;
    QTest::newRow("milhões e centavos") << u"1.000.000,00"_s << "1000000.00"_ba << 1e6;
    // The minus sign of a number gets no apostrophe, unlike one that starts a description.
    QTest::newRow("negativo") << u"-50"_s << "-50"_ba << -50.0;
    // Um texto que não é valor vai e volta como foi digitado (é recusado no
    // cálculo).
    QTest::newRow("não é valor") << u"1.00,0"_s << "1.00,0"_ba << qQNaN();
}

// Gravado em português, o arquivo guarda o número com ponto decimal e sem
// milhar, e outro idioma o lê com o mesmo valor: "1.500" não vira 1,5.
void TesteCalculo::csvLidoIgualEmQualquerIdioma()
{
    QFETCH(QString, digitado);
    QFETCH(QByteArray, noArquivo);
    QFETCH(double, valor);
    const QByteArray texto = valorim::escreveCsv({{u"05/1985"_s, digitado, u"x"_s}}, portugues);
    QCOMPARE(texto, "mes;valor;descricao\r\n05/1985;"_ba + noArquivo + ";x\r\n");
    // Only the separators differ from the ones used for writing, so the loop reads the same bytes
    // both ways: "1000.50" becomes "1000,50" in one and stays as it is in the other, and both are
    // 1000.5.
    const valorim::Separadores ingles{u'.', u','};
    for (const valorim::Separadores idioma : {portugues, ingles}) {
        const QList<Parcela> lidos = valorim::leCsv(texto, idioma);
        QCOMPARE(lidos.size(), 1);
        // NaN marks the row whose text is not a number. It needs qIsNaN, because NaN is not equal
        // even to itself. In the other rows a failed reading becomes -1, which none of them
        // expects.
        if (qIsNaN(valor))
            QCOMPARE(lidos[0].valor, digitado);
        else
            QCOMPARE(valorim::leValorNoIdioma(lidos[0].valor, idioma).value_or(-1), valor);
    }
}

// Only a valid month is rewritten, with blanks removed and a zero put in front. "13/2000" and
// "1/99" come back as typed, so the user still sees the text that was not understood.
void TesteCalculo::mesEscritoComDoisAlgarismos_data()
{
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("escrito");
    QTest::newRow("um algarismo") << u"1/2000"_s << u"01/2000"_s;
    QTest::newRow("brancos") << u" 07/1994 "_s << u"07/1994"_s;
    QTest::newRow("já escrito") << u"12/1999"_s << u"12/1999"_s;
    QTest::newRow("não é mês") << u"13/2000"_s << u"13/2000"_s;
    QTest::newRow("ano curto") << u"1/99"_s << u"1/99"_s;
}

void TesteCalculo::mesEscritoComDoisAlgarismos()
{
    QFETCH(QString, digitado);
    QFETCH(QString, escrito);
    QCOMPARE(valorim::mesEscrito(digitado), escrito);
}

// Starts only a QCoreApplication, enough for calculation and CSV, so no display is needed.
QTEST_GUILESS_MAIN(TesteCalculo)
#include "tst_calculo.moc"
