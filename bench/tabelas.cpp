// Medidas da biblioteca de tabelas, cada uma lado a lado com a operação crua
// do sistema sobre os mesmos bytes, na mesma rodada:
//   consulta numa tabela de 1.200 meses      x  uma leitura crua do arquivo
//   consulta do último mês em 1.000.000      (tempo absoluto)
//   leLinhas de 1.000.000 linhas             x  leitura crua
//   gravaLinhas de 1.000.000 linhas          x  escrita crua com fsync
// No fim, as razões e as metas. Com --uma-vez cada medida roda uma só vez,
// sem metas: serve para o CI provar que tudo compila e roda.

#include "tables/linha.h"
#include "tables/tabela.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include <fcntl.h>
#include <unistd.h>

using namespace valorim;

namespace {

// Times the table library's lookup, read and write against bare system calls over the same rows,
// then turns the times into ratios judged against targets. main points pasta at a temporary
// directory before any measure runs, because the table builder and the two write measures place
// their files there. Each measure fetches its shared table ahead of its timed loop, so building it
// isn't counted. The reporter keeps one time per registered name, and main looks the pairs up by
// those exact names at the end.
QTemporaryDir *pasta = nullptr;

// Row i is month i % 12 + 1 of year 1000 + i / 12, so i = 13 gives 02/1001/104.8100. The year
// never wraps, which keeps each month and year pair unique; from i = 108000 on it has five digits.
QList<QByteArray> linhasDe(int quantas)
{
    QList<QByteArray> linhas;
    linhas.reserve(quantas);
    for (int i = 0; i < quantas; ++i)
        linhas.append(QByteArray::number(i % 12 + 1).rightJustified(2, '0') + '/'
                      + QByteArray::number(1000 + i / 12) + '/'
                      + QByteArray::number(100.0 + i * 0.37, 'f', 4));
    return linhas;
}

struct Tabela
{
    QString caminho;
    QList<QByteArray> linhas;
    QByteArray bytes;
    QByteArray ultimoMes, ultimoAno;
};

// Builds the table of a given size on the first request, writes it to disk and keeps it for later
// measures. The returned reference stays valid because std::map doesn't move its elements when
// others are inserted. quantas must be at least 1, since last() needs a row.
const Tabela &tabela(int quantas)
{
    static std::map<int, Tabela> tabelas;
    auto achada = tabelas.find(quantas);
    if (achada != tabelas.end())
        return achada->second;
    Tabela t;
    t.caminho = pasta->filePath(QString::number(quantas) + QStringLiteral(".tbl"));
    t.linhas = linhasDe(quantas);
    for (const QByteArray &linha : t.linhas)
        t.bytes += linha + "\r\n";
    // The key to search for comes from the last row, so with 1200 rows it is month 12 of 1099 and
    // its row sits at the end of the file.
    const CamposDaLinha ultima = camposDaLinha(t.linhas.last());
    t.ultimoMes = ultima.mes;
    t.ultimoAno = ultima.ano;
    gravaLinhas(t.caminho, t.linhas);
    return tabelas.emplace(quantas, std::move(t)).first->second;
}

// A leitura crua: open, um read do tamanho do arquivo, close.
QByteArray leituraCrua(const QString &caminho, qsizetype tamanho)
{
    // Left uninitialized so that the raw side isn't charged for zeroing a buffer it is about to
    // fill.
    QByteArray dados(tamanho, Qt::Uninitialized);
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_CLOEXEC);
    qsizetype lido = 0;
    // read may return fewer bytes than asked, so the loop resumes from lido; end of file, an error
    // or a failed open ends it.
    while (fd >= 0 && lido < tamanho) {
        const ssize_t n = ::read(fd, dados.data() + lido, size_t(tamanho - lido));
        if (n <= 0)
            break;
        lido += n;
    }
    if (fd >= 0)
        ::close(fd);
    return dados;
}

// A escrita crua, com a mesma garantia de chegar ao disco: open, write,
// fsync, close, no mesmo arquivo sempre.
void escritaCrua(const QString &caminho, const QByteArray &dados)
{
    const int fd = ::open(QFile::encodeName(caminho).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    qsizetype escrito = 0;
    while (fd >= 0 && escrito < dados.size()) {
        const ssize_t n = ::write(fd, dados.constData() + escrito, size_t(dados.size() - escrito));
        if (n <= 0)
            break;
        escrito += n;
    }
    // write may return with the data still in the system's cache; fsync makes the measured time
    // include the wait for the disk.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void consulta1200(benchmark::State &estado)
{
    const Tabela &t = tabela(1200);
    // leTabela runs again in each iteration, so the time covers it as well as the search.
    // DoNotOptimize keeps the compiler from dropping the unused result.
    for (auto _ : estado)
        benchmark::DoNotOptimize(buscaIndice(leTabela(t.caminho), t.ultimoMes, t.ultimoAno));
}

void leitura1200(benchmark::State &estado)
{
    const Tabela &t = tabela(1200);
    for (auto _ : estado)
        benchmark::DoNotOptimize(leituraCrua(t.caminho, t.bytes.size()));
}

void consultaMilhao(benchmark::State &estado)
{
    const Tabela &t = tabela(1'000'000);
    for (auto _ : estado)
        benchmark::DoNotOptimize(buscaIndice(leTabela(t.caminho), t.ultimoMes, t.ultimoAno));
}

void leLinhasMilhao(benchmark::State &estado)
{
    const Tabela &t = tabela(1'000'000);
    for (auto _ : estado)
        benchmark::DoNotOptimize(leLinhas(t.caminho));
}

void leituraMilhao(benchmark::State &estado)
{
    const Tabela &t = tabela(1'000'000);
    for (auto _ : estado)
        benchmark::DoNotOptimize(leituraCrua(t.caminho, t.bytes.size()));
}

void gravaLinhasMilhao(benchmark::State &estado)
{
    const Tabela &t = tabela(1'000'000);
    // The copy goes to its own file, so the table that the reading measures use stays as built.
    const QString copia = pasta->filePath(QStringLiteral("copia.tbl"));
    for (auto _ : estado)
        gravaLinhas(copia, t.linhas);
}

void escritaMilhao(benchmark::State &estado)
{
    const Tabela &t = tabela(1'000'000);
    const QString crua = pasta->filePath(QStringLiteral("crua.tbl"));
    for (auto _ : estado)
        escritaCrua(crua, t.bytes);
}

// Guarda o tempo real de cada medida (a mediana, quando há repetições), para
// as razões do fim. Os tempos estão em microssegundos.
class Relator : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> segundos;

    void ReportRuns(const std::vector<Run> &corridas) override
    {
        ConsoleReporter::ReportRuns(corridas);
        for (const Run &corrida : corridas) {
            const std::string &nome = corrida.run_name.function_name;
            // The adjusted time is per iteration, in the unit chosen at registration: 3500
            // microseconds become 0.0035 s. A change of unit in main needs a new divisor here.
            const double s = corrida.GetAdjustedRealTime() / 1e6;
            if (corrida.run_type == Run::RT_Aggregate && corrida.aggregate_name == "median")
                medianas[nome] = s;
            else if (corrida.run_type == Run::RT_Iteration && !medianas.count(nome))
                segundos[nome] = s;
            // Once a median is known it replaces the value of the single repetitions, and no later
            // repetition can overwrite it.
            if (medianas.count(nome))
                segundos[nome] = medianas[nome];
        }
    }

private:
    std::map<std::string, double> medianas;
};

} // namespace

int main(int argc, char *argv[])
{
    bool umaVez = false;
    std::vector<char *> argumentos;
    for (int i = 0; i < argc; ++i) {
        // This option belongs to this program, so it is taken out before the benchmark library
        // parses the rest.
        if (std::strcmp(argv[i], "--uma-vez") == 0)
            umaVez = true;
        else
            argumentos.push_back(argv[i]);
    }
    int n = int(argumentos.size());
    benchmark::Initialize(&n, argumentos.data());

    QTemporaryDir temporaria(QDir::tempPath() + QStringLiteral("/valorim-bancada-XXXXXX"));
    pasta = &temporaria;

    // Real time rather than CPU time, since a process waiting for the disk uses almost no CPU and
    // fsync would look nearly free.
    const auto registra = [&](const char *nome, void (*medida)(benchmark::State &)) {
        auto *b = benchmark::RegisterBenchmark(nome, medida)
                      ->UseRealTime()
                      ->Unit(benchmark::kMicrosecond);
        if (umaVez)
            b->Iterations(1);
    };
    // Cada par lado a lado: a operação do programa e logo a crua.
    registra("consulta_1200_meses", consulta1200);
    registra("leitura_crua_1200_meses", leitura1200);
    registra("consulta_ultimo_mes_1000000", consultaMilhao);
    registra("leLinhas_1000000", leLinhasMilhao);
    registra("leitura_crua_1000000", leituraMilhao);
    registra("gravaLinhas_1000000", gravaLinhasMilhao);
    registra("escrita_crua_fsync_1000000", escritaMilhao);

    Relator relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    benchmark::Shutdown();
    if (umaVez)
        return 0;

    auto &s = relator.segundos;
    // Skips the pair when either time is absent, as when a filter leaves a measure out; indexing
    // the map would insert a zero and divide by it. A ratio equal to the target still passes.
    const auto razao = [&](const char *nome, const char *programa, const char *cru, double meta) {
        if (!s.count(programa) || !s.count(cru))
            return;
        const double r = s[programa] / s[cru];
        std::printf("%-44s %6.2fx  (meta: até %.2fx) %s\n", nome, r, meta,
                    r <= meta ? "ok" : "ACIMA DA META");
    };
    std::printf("\n");
    razao("consulta em 1.200 meses / leitura crua", "consulta_1200_meses",
          "leitura_crua_1200_meses", 1.5);
    razao("leLinhas 1.000.000 / leitura crua", "leLinhas_1000000", "leitura_crua_1000000", 2.0);
    razao("gravaLinhas 1.000.000 / escrita crua+fsync", "gravaLinhas_1000000",
          "escrita_crua_fsync_1000000", 2.0);
    if (s.count("leLinhas_1000000") && s.count("gravaLinhas_1000000")
        && s.count("leitura_crua_1000000") && s.count("escrita_crua_fsync_1000000")) {
        // A ratio of sums, so the slower operation weighs more: 4 + 90 ms against 2 + 100 ms gives
        // 0.92, although the read alone is at 2.00.
        const double r = (s["leLinhas_1000000"] + s["gravaLinhas_1000000"])
                         / (s["leitura_crua_1000000"] + s["escrita_crua_fsync_1000000"]);
        std::printf("%-44s %6.2fx  (meta: até 2.00x) %s\n", "ler e regravar 1.000.000 / cru", r,
                    r <= 2 ? "ok" : "ACIMA DA META");
    }
    if (s.count("consulta_ultimo_mes_1000000")) {
        const double ms = s["consulta_ultimo_mes_1000000"] * 1000;
        std::printf("%-44s %6.2f ms (meta: até 20 ms) %s\n", "último mês de 1.000.000 linhas", ms,
                    ms <= 20 ? "ok" : "ACIMA DA META");
    }
    // A missed target is only printed; the exit status stays 0.
    return 0;
}
