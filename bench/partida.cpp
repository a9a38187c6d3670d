// Mede a partida de programas de janela num servidor X (o Xvfb da bancada):
// do fork até o servidor mapear a janela com o título dado, e o pico de
// memória residente (VmHWM) do processo meio segundo depois, já pintado.
// Os programas rodam alternados, VEZES cada um, e saem as medianas.
//   partida TITULO VEZES PROGRAMA [ARG...] [--- PROGRAMA [ARG...]]...

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Relogio = std::chrono::steady_clock;

struct Medida
{
    double ms = 0;
    // Stays in KiB because /proc reports VmHWM in kB, and -1 means that no reading was obtained.
    long kib = 0;
};

long picoDeMemoria(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string linha;
    // The number starts after the six characters of "VmHWM:"; strtol skips the blanks and stops at
    // the unit, so a line with 51200 kB gives 51200.
    while (std::getline(status, linha))
        if (linha.rfind("VmHWM:", 0) == 0)
            return std::strtol(linha.c_str() + 6, nullptr, 10);
    return -1;
}

bool temTitulo(Display *tela, Window janela, const char *titulo)
{
    char *nome = nullptr;
    // nome stays null when the window has no WM_NAME, so it is tested before strcmp; the match is
    // exact, not by prefix.
    const bool igual = XFetchName(tela, janela, &nome) && nome && std::strcmp(nome, titulo) == 0;
    if (nome)
        XFree(nome);
    return igual;
}

// Xlib's default handler ends the process on a protocol error, and a window can vanish between its
// MapNotify and the title query. With this handler the query just fails and the wait goes on.
int ignoraErro(Display *, XErrorEvent *)
{
    return 0;
}

// Uma partida: -1 ms quando a janela não apareceu em 20 s.
Medida mede(Display *tela, const char *titulo, std::vector<char *> programa)
{
    const Window raiz = DefaultRootWindow(tela);
    XSelectInput(tela, raiz, SubstructureNotifyMask);
    // Passing True discards events still queued from the previous run, so an old MapNotify cannot
    // end this one early.
    XSync(tela, True);
    // execvp needs a null-terminated list; the vector is a by-value copy, so the caller's stays
    // unchanged for the next round.
    programa.push_back(nullptr);

    const auto inicio = Relogio::now();
    const pid_t filho = fork();
    if (filho == 0) {
        execvp(programa[0], programa.data());
        // Reached only if execvp fails; _exit leaves without running the exit handlers inherited
        // from the parent.
        _exit(127);
    }
    Medida medida{-1, -1};
    const auto limite = inicio + std::chrono::seconds(20);
    while (Relogio::now() < limite && medida.ms < 0) {
        while (XPending(tela)) {
            XEvent evento;
            XNextEvent(tela, &evento);
            if (evento.type == MapNotify && temTitulo(tela, evento.xmap.window, titulo)) {
                medida.ms =
                    std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
                // Leaves only the event loop; the outer one then stops because ms is no longer
                // negative.
                break;
            }
        }
        // Sleeps until the server sends something, but at most 10 ms, so the 20 s limit is still
        // checked when no events arrive.
        pollfd pfd{ConnectionNumber(tela), POLLIN, 0};
        poll(&pfd, 1, 10);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Must come before the kill: VmHWM is gone from /proc once the process has exited.
    medida.kib = picoDeMemoria(filho);
    kill(filho, SIGTERM);
    int estado = 0;
    waitpid(filho, &estado, 0);
    XSelectInput(tela, raiz, NoEventMask);
    return medida;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // With an even count this takes the upper of the two middle values: 10, 20, 30, 40 gives 30.
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "uso: partida TITULO VEZES PROGRAMA [ARG...] [--- PROGRAMA...]\n");
        return 2;
    }
    const char *titulo = argv[1];
    const int vezes = std::max(1, std::atoi(argv[2]));
    // Starts with one empty list to receive the arguments before the first "---": "a x --- b"
    // becomes {a, x} and {b}.
    std::vector<std::vector<char *>> programas(1);
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "---") == 0)
            programas.emplace_back();
        else
            programas.back().push_back(argv[i]);
    }
    Display *tela = XOpenDisplay(nullptr);
    if (!tela) {
        std::fprintf(stderr, "partida: sem servidor X (DISPLAY)\n");
        return 1;
    }
    XSetErrorHandler(ignoraErro);

    std::vector<std::vector<double>> tempos(programas.size()), memorias(programas.size());
    for (int vez = 0; vez < vezes; ++vez) {
        for (size_t p = 0; p < programas.size(); ++p) {
            const Medida m = mede(tela, titulo, programas[p]);
            if (m.ms < 0) {
                std::fprintf(stderr, "partida: a janela \"%s\" de %s não apareceu\n", titulo,
                             programas[p][0]);
                return 1;
            }
            tempos[p].push_back(m.ms);
            memorias[p].push_back(double(m.kib));
        }
    }
    for (size_t p = 0; p < programas.size(); ++p) {
        std::string nome;
        // Each part keeps only what follows its last slash; without one, rfind gives npos, npos +
        // 1 wraps to 0 and the whole part stays.
        for (char *parte : programas[p])
            nome += (nome.empty() ? "" : " ")
                    + std::string(parte).substr(std::string(parte).rfind('/') + 1);
        std::printf("%-40s %8.1f ms %8.0f KiB\n", nome.c_str(), mediana(tempos[p]),
                    mediana(memorias[p]));
    }
    if (programas.size() >= 2)
        std::printf("razão da primeira pela segunda: partida %.2fx, memória %.2fx\n",
                    mediana(tempos[0]) / mediana(tempos[1]),
                    mediana(memorias[0]) / mediana(memorias[1]));
    XCloseDisplay(tela);
    return 0;
}
