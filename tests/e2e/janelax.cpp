// Ajudante dos testes de ponta a ponta: sem gerenciador de janelas no Xvfb,
// é ele quem acha as janelas do programa, pede que fechem e tira retratos.
//
//   janelax espera NOME QUANTAS SEGUNDOS [LxA]
//                                          espera exatamente QUANTAS janelas de
//                                          topo visíveis com o título NOME (e,
//                                          dado LxA, com esse tamanho) e
//                                          escreve "id largura altura" de cada
//                                          uma, da de baixo para a de cima
//   janelax menu QUANTOS SEGUNDOS          espera exatamente QUANTOS menus
//                                          abertos (as janelas suspensas da
//                                          barra de menus e os menus de
//                                          contexto) e escreve "id x y" de
//                                          cada um, da de baixo para a de cima
//   janelax foco ID SEGUNDOS               espera o foco do teclado na janela
//   janelax fecha ID                       manda WM_DELETE_WINDOW, como o X da
//                                          barra de título
//   janelax captura ID ARQUIVO.png         grava a imagem da janela
//   janelax posicao ID                     escreve "x y" do canto da janela na tela
//   janelax clica X Y                      clique do botão esquerdo nesse ponto da tela
//   janelax teclas NOME...                 aperta e solta cada tecla (nomes do X:
//                                          Tab, Return, End, Down, a...);
//                                          Shift_L+1 aperta as duas juntas
//   janelax digita TEXTO                   digita o texto (letras minúsculas,
//                                          algarismos, vírgula, ponto, branco)
//   janelax diferenca A.png B.png X Y L A  escreve quantos pontos do retângulo
//                                          diferem entre as duas imagens
//
// Cliques e teclas passam pela extensão XTest: chegam ao programa como os do
// usuário, na janela sob o ponteiro ou na que tem o foco.

// O Qt vem antes: o Xlib define macros (Status, None, Bool) que quebram os
// cabeçalhos dele.
#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Uma janela pode sumir entre a listagem e a consulta: o erro vira "não
// achei", em vez de derrubar o ajudante.
bool s_erroX = false;

int anotaErro(Display *, XErrorEvent *)
{
    s_erroX = true;
    return 0;
}

struct Janela
{
    Window id;
    int largura;
    int altura;
};

std::optional<std::string> titulo(Display *tela, Window janela)
{
    const Atom nomeNet = XInternAtom(tela, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(tela, "UTF8_STRING", False);
    Atom tipo = None;
    int formato = 0;
    unsigned long quantos = 0, sobra = 0;
    unsigned char *dados = nullptr;
    if (XGetWindowProperty(tela, janela, nomeNet, 0, 1024, False, utf8, &tipo, &formato, &quantos,
                           &sobra, &dados)
            == Success
        && dados) {
        std::string nome(reinterpret_cast<char *>(dados), quantos);
        XFree(dados);
        if (tipo == utf8)
            return nome;
    }
    char *antigo = nullptr;
    if (XFetchName(tela, janela, &antigo) && antigo) {
        std::string nome(antigo);
        XFree(antigo);
        return nome;
    }
    return std::nullopt;
}

// As janelas de topo (filhas da raiz) que estão à vista, com os atributos.
std::vector<std::pair<Window, XWindowAttributes>> mapeadas(Display *tela)
{
    std::vector<std::pair<Window, XWindowAttributes>> achadas;
    Window raiz = 0, pai = 0;
    Window *filhas = nullptr;
    unsigned int quantas = 0;
    if (!XQueryTree(tela, DefaultRootWindow(tela), &raiz, &pai, &filhas, &quantas))
        return achadas;
    for (unsigned int i = 0; i < quantas; ++i) {
        s_erroX = false;
        XWindowAttributes atributos;
        const bool existe = XGetWindowAttributes(tela, filhas[i], &atributos);
        if (existe && !s_erroX && atributos.map_state == IsViewable)
            achadas.emplace_back(filhas[i], atributos);
    }
    if (filhas)
        XFree(filhas);
    return achadas;
}

std::vector<Janela> visiveis(Display *tela, const std::string &nome)
{
    std::vector<Janela> achadas;
    for (const auto &[janela, atributos] : mapeadas(tela)) {
        s_erroX = false;
        if (titulo(tela, janela) == nome && !s_erroX)
            achadas.push_back({janela, atributos.width, atributos.height});
    }
    return achadas;
}

int espera(Display *tela, const std::string &nome, std::size_t quantas, double segundos,
           int largura, int altura)
{
    using namespace std::chrono;
    const auto limite = steady_clock::now() + duration<double>(segundos);
    std::vector<Janela> achadas;
    for (;;) {
        achadas = visiveis(tela, nome);
        if (largura > 0)
            std::erase_if(achadas, [&](const Janela &j) {
                return j.largura != largura || j.altura != altura;
            });
        if (achadas.size() == quantas)
            break;
        if (steady_clock::now() >= limite) {
            std::fprintf(stderr, "janelax: em %.0f s, %zu janela(s) \"%s\" visíveis, e não %zu\n",
                         segundos, achadas.size(), nome.c_str(), quantas);
            return 1;
        }
        std::this_thread::sleep_for(milliseconds(50));
    }
    for (const Janela &j : achadas)
        std::printf("%lu %d %d\n", j.id, j.largura, j.altura);
    return 0;
}

struct Menu
{
    Window id;
    int x;
    int y;
};

// Os menus abertos: o Qt marca cada um pelo tipo de janela da EWMH (um menu
// suspenso da barra de menus ou um menu de contexto), numa janela de topo
// filha da raiz, que fica fora do gerenciador de janelas.
std::vector<Menu> menus(Display *tela)
{
    const Atom tipoNet = XInternAtom(tela, "_NET_WM_WINDOW_TYPE", False);
    const Atom suspenso = XInternAtom(tela, "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", False);
    const Atom contexto = XInternAtom(tela, "_NET_WM_WINDOW_TYPE_POPUP_MENU", False);
    std::vector<Menu> achados;
    for (const auto &[janela, atributos] : mapeadas(tela)) {
        s_erroX = false;
        Atom tipo = None;
        int formato = 0;
        unsigned long quantos = 0, sobra = 0;
        unsigned char *dados = nullptr;
        bool menu = false;
        if (XGetWindowProperty(tela, janela, tipoNet, 0, 16, False, XA_ATOM, &tipo, &formato,
                               &quantos, &sobra, &dados)
                == Success
            && !s_erroX && dados) {
            if (tipo == XA_ATOM && formato == 32) {
                const auto *tipos = reinterpret_cast<const Atom *>(dados);
                for (unsigned long t = 0; t < quantos; ++t)
                    menu = menu || tipos[t] == suspenso || tipos[t] == contexto;
            }
            XFree(dados);
        }
        if (menu)
            achados.push_back({janela, atributos.x, atributos.y});
    }
    return achados;
}

int esperaMenu(Display *tela, std::size_t quantos, double segundos)
{
    using namespace std::chrono;
    const auto limite = steady_clock::now() + duration<double>(segundos);
    std::vector<Menu> achados;
    for (;;) {
        achados = menus(tela);
        if (achados.size() == quantos)
            break;
        if (steady_clock::now() >= limite) {
            std::fprintf(stderr, "janelax: em %.0f s, %zu menu(s) aberto(s), e não %zu\n", segundos,
                         achados.size(), quantos);
            return 1;
        }
        std::this_thread::sleep_for(milliseconds(20));
    }
    for (const Menu &m : achados)
        std::printf("%lu %d %d\n", m.id, m.x, m.y);
    return 0;
}

int foco(Display *tela, Window janela, double segundos)
{
    using namespace std::chrono;
    const auto limite = steady_clock::now() + duration<double>(segundos);
    for (;;) {
        Window focada = 0;
        int volta = 0;
        XGetInputFocus(tela, &focada, &volta);
        if (focada == janela)
            return 0;
        if (steady_clock::now() >= limite) {
            std::fprintf(stderr,
                         "janelax: em %.0f s o foco não chegou à janela %lu (está em %lu)\n",
                         segundos, janela, focada);
            return 1;
        }
        std::this_thread::sleep_for(milliseconds(20));
    }
}

int fecha(Display *tela, Window janela)
{
    const Atom protocolos = XInternAtom(tela, "WM_PROTOCOLS", False);
    const Atom apagar = XInternAtom(tela, "WM_DELETE_WINDOW", False);
    // Um gerenciador de janelas só manda o pedido a quem se declarou capaz
    // de atendê-lo; sem isso, fecharia a janela à força.
    Atom *lista = nullptr;
    int quantos = 0;
    bool aceita = false;
    s_erroX = false;
    if (XGetWMProtocols(tela, janela, &lista, &quantos) && !s_erroX) {
        for (int i = 0; i < quantos; ++i)
            aceita = aceita || lista[i] == apagar;
        XFree(lista);
    }
    if (!aceita) {
        std::fprintf(stderr, "janelax: a janela %lu não aceita WM_DELETE_WINDOW\n", janela);
        return 1;
    }
    XEvent evento;
    std::memset(&evento, 0, sizeof evento);
    evento.xclient.type = ClientMessage;
    evento.xclient.window = janela;
    evento.xclient.message_type = protocolos;
    evento.xclient.format = 32;
    evento.xclient.data.l[0] = static_cast<long>(apagar);
    evento.xclient.data.l[1] = CurrentTime;
    XSendEvent(tela, janela, False, NoEventMask, &evento);
    XSync(tela, False);
    if (s_erroX) {
        std::fprintf(stderr, "janelax: a janela %lu sumiu antes do pedido\n", janela);
        return 1;
    }
    return 0;
}

int captura(Display *tela, Window janela, const char *arquivo)
{
    XWindowAttributes atributos;
    s_erroX = false;
    if (!XGetWindowAttributes(tela, janela, &atributos) || s_erroX) {
        std::fprintf(stderr, "janelax: a janela %lu não existe\n", janela);
        return 1;
    }
    XImage *imagem =
        XGetImage(tela, janela, 0, 0, atributos.width, atributos.height, AllPlanes, ZPixmap);
    if (!imagem) {
        std::fprintf(stderr, "janelax: não deu para ler a imagem da janela %lu\n", janela);
        return 1;
    }
    // Lê cada ponto pelas máscaras do visual, sem supor a ordem dos bytes.
    auto canal = [](unsigned long ponto, unsigned long mascara) {
        int deslocamento = 0;
        while (mascara && !(mascara & 1)) {
            mascara >>= 1;
            ++deslocamento;
        }
        return mascara ? static_cast<int>(((ponto >> deslocamento) & mascara) * 255 / mascara) : 0;
    };
    QImage retrato(atributos.width, atributos.height, QImage::Format_RGB32);
    for (int y = 0; y < atributos.height; ++y)
        for (int x = 0; x < atributos.width; ++x) {
            const unsigned long ponto = XGetPixel(imagem, x, y);
            retrato.setPixel(x, y,
                             qRgb(canal(ponto, imagem->red_mask), canal(ponto, imagem->green_mask),
                                  canal(ponto, imagem->blue_mask)));
        }
    XDestroyImage(imagem);
    if (!retrato.save(QString::fromLocal8Bit(arquivo), "PNG")) {
        std::fprintf(stderr, "janelax: não deu para gravar %s\n", arquivo);
        return 1;
    }
    return 0;
}

int posicao(Display *tela, Window janela)
{
    XWindowAttributes atributos;
    s_erroX = false;
    if (!XGetWindowAttributes(tela, janela, &atributos) || s_erroX) {
        std::fprintf(stderr, "janelax: a janela %lu não existe\n", janela);
        return 1;
    }
    int x = 0, y = 0;
    Window filha = 0;
    XTranslateCoordinates(tela, janela, DefaultRootWindow(tela), 0, 0, &x, &y, &filha);
    std::printf("%d %d\n", x, y);
    return 0;
}

// Dá tempo ao programa de atender cada evento antes do próximo.
void pausa()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
}

int clica(Display *tela, int x, int y)
{
    int eventos = 0, erros = 0, maior = 0, menor = 0;
    if (!XTestQueryExtension(tela, &eventos, &erros, &maior, &menor)) {
        std::fprintf(stderr, "janelax: o servidor X não tem a extensão XTest\n");
        return 1;
    }
    XTestFakeMotionEvent(tela, -1, x, y, CurrentTime);
    XSync(tela, False);
    pausa();
    XTestFakeButtonEvent(tela, 1, True, CurrentTime);
    XSync(tela, False);
    pausa();
    XTestFakeButtonEvent(tela, 1, False, CurrentTime);
    XSync(tela, False);
    pausa();
    return 0;
}

int teclas(Display *tela, char **nomes, int quantas)
{
    int eventos = 0, erros = 0, maior = 0, menor = 0;
    if (!XTestQueryExtension(tela, &eventos, &erros, &maior, &menor)) {
        std::fprintf(stderr, "janelax: o servidor X não tem a extensão XTest\n");
        return 1;
    }
    for (int i = 0; i < quantas; ++i) {
        // "Shift_L+1" aperta as duas juntas e as solta na ordem inversa; um
        // "+" sozinho é a própria tecla.
        std::vector<KeyCode> juntas;
        std::string resto = nomes[i];
        for (;;) {
            const std::size_t mais = resto.size() > 1 ? resto.find('+', 1) : std::string::npos;
            const std::string nome = resto.substr(0, mais);
            const KeySym simbolo = XStringToKeysym(nome.c_str());
            const KeyCode codigo = simbolo == NoSymbol ? 0 : XKeysymToKeycode(tela, simbolo);
            if (!codigo) {
                std::fprintf(stderr, "janelax: tecla desconhecida: %s\n", nome.c_str());
                return 1;
            }
            juntas.push_back(codigo);
            if (mais == std::string::npos)
                break;
            resto = resto.substr(mais + 1);
        }
        for (KeyCode codigo : juntas) {
            XTestFakeKeyEvent(tela, codigo, True, CurrentTime);
            XSync(tela, False);
        }
        for (auto codigo = juntas.rbegin(); codigo != juntas.rend(); ++codigo) {
            XTestFakeKeyEvent(tela, *codigo, False, CurrentTime);
            XSync(tela, False);
        }
        pausa();
    }
    return 0;
}

int digita(Display *tela, const std::string &texto)
{
    std::vector<std::string> nomes;
    for (const char c : texto) {
        if (c == ',')
            nomes.emplace_back("comma");
        else if (c == '.')
            nomes.emplace_back("period");
        else if (c == ' ')
            nomes.emplace_back("space");
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            nomes.emplace_back(1, c);
        else {
            std::fprintf(stderr, "janelax: não sei digitar \"%c\"\n", c);
            return 1;
        }
    }
    std::vector<char *> ponteiros;
    for (std::string &nome : nomes)
        ponteiros.push_back(nome.data());
    return teclas(tela, ponteiros.data(), static_cast<int>(ponteiros.size()));
}

int diferenca(const char *primeira, const char *segunda, int x, int y, int largura, int altura)
{
    const QImage a(QString::fromLocal8Bit(primeira));
    const QImage b(QString::fromLocal8Bit(segunda));
    if (a.isNull() || b.isNull() || a.size() != b.size()) {
        std::fprintf(stderr, "janelax: imagens ilegíveis ou de tamanhos diferentes\n");
        return 1;
    }
    const QRect area = QRect(x, y, largura, altura).intersected(a.rect());
    long pontos = 0;
    for (int linha = area.top(); linha <= area.bottom(); ++linha)
        for (int coluna = area.left(); coluna <= area.right(); ++coluna)
            pontos += a.pixel(coluna, linha) != b.pixel(coluna, linha);
    std::printf("%ld\n", pontos);
    return 0;
}

int uso()
{
    std::fprintf(stderr, "uso: janelax espera NOME QUANTAS SEGUNDOS [LxA]\n"
                         "     janelax menu QUANTOS SEGUNDOS\n"
                         "     janelax foco ID SEGUNDOS\n"
                         "     janelax fecha ID\n"
                         "     janelax captura ID ARQUIVO.png\n"
                         "     janelax posicao ID\n"
                         "     janelax clica X Y\n"
                         "     janelax teclas NOME...\n"
                         "     janelax digita TEXTO\n"
                         "     janelax diferenca A.png B.png X Y L A\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return uso();
    const std::string comando = argv[1];
    Display *tela = XOpenDisplay(nullptr);
    if (!tela) {
        std::fprintf(stderr, "janelax: não conectou ao X (DISPLAY=%s)\n",
                     std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        return 1;
    }
    XSetErrorHandler(anotaErro);
    int resultado = 2;
    if (comando == "espera" && (argc == 5 || argc == 6)) {
        int largura = 0, altura = 0;
        if (argc == 6 && std::sscanf(argv[5], "%dx%d", &largura, &altura) != 2)
            resultado = uso();
        else
            resultado = espera(tela, argv[2], std::strtoul(argv[3], nullptr, 10),
                               std::strtod(argv[4], nullptr), largura, altura);
    } else if (comando == "menu" && argc == 4)
        resultado =
            esperaMenu(tela, std::strtoul(argv[2], nullptr, 10), std::strtod(argv[3], nullptr));
    else if (comando == "foco" && argc == 4)
        resultado = foco(tela, std::strtoul(argv[2], nullptr, 0), std::strtod(argv[3], nullptr));
    else if (comando == "fecha" && argc == 3)
        resultado = fecha(tela, std::strtoul(argv[2], nullptr, 0));
    else if (comando == "captura" && argc == 4)
        resultado = captura(tela, std::strtoul(argv[2], nullptr, 0), argv[3]);
    else if (comando == "posicao" && argc == 3)
        resultado = posicao(tela, std::strtoul(argv[2], nullptr, 0));
    else if (comando == "clica" && argc == 4)
        resultado = clica(tela, std::atoi(argv[2]), std::atoi(argv[3]));
    else if (comando == "teclas" && argc >= 3)
        resultado = teclas(tela, argv + 2, argc - 2);
    else if (comando == "digita" && argc == 3)
        resultado = digita(tela, argv[2]);
    else if (comando == "diferenca" && argc == 8)
        resultado = diferenca(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]),
                              std::atoi(argv[6]), std::atoi(argv[7]));
    else
        resultado = uso();
    XCloseDisplay(tela);
    return resultado;
}
