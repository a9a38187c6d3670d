#pragma once

#include "tables/numeros.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// Os pontos de troca que deixam os testes determinísticos: caixas de
// mensagem, fim do programa, data de hoje e separadores numéricos. Cada um tem
// o real e um substituto que os testes instalam.

namespace valorim {

// Estilos das caixas de mensagem (ícone + botões) e as respostas.
namespace estilo {
inline constexpr int ok = 0;
inline constexpr int okCancelar = 1;
inline constexpr int botoes = 0xF; // a parte do estilo que escolhe os botões
inline constexpr int simNao = 4;
inline constexpr int critico = 16;
inline constexpr int pergunta = 32;
inline constexpr int exclamacao = 48;
inline constexpr int informacao = 64;
inline constexpr int icone = 0xF0; // a parte do estilo que escolhe o ícone
inline constexpr int segundoPadrao = 256;
} // namespace estilo
namespace resposta {
inline constexpr int ok = 1;
inline constexpr int cancelar = 2;
inline constexpr int sim = 6;
inline constexpr int nao = 7;
} // namespace resposta

// Caixa de mensagem modal com o título "Valorim"; devolve o botão escolhido.
int caixaMensagem(const QString &texto, int estilo);

// Termina o programa na hora: esconde as janelas e sai do laço de eventos,
// sem descarregar janela nenhuma e sem gravar nada. Quem chama volta logo.
void encerraPrograma();
bool programaEncerrado();

// Falha que nenhuma janela esperava: mostra "Erro não previsto:" com o número
// (e ". Terminando..." quando pedido) e termina o programa.
void erroNaoPrevisto(int numero, bool terminando);

// Data de hoje.
QDate hoje();

// Separadores numéricos do idioma do usuário: a única fonte deles, para ler
// o que ele digita e para escrever o que ele lê (o dinheiro e os fatores da
// memória de cálculo, o resultado por extenso).
Separadores separadoresNumericos();

// Diálogo de arquivo modal, para abrir um arquivo que existe ou para gravar
// um (que pergunta antes de substituir). Devolve o caminho escolhido, ou vazio
// quando o usuário cancelou. "sugestao" é a pasta, ou o caminho com o nome
// proposto; "filtro" é do jeito do QFileDialog ("Planilhas (*.csv)").
enum class DialogoArquivo { abrir, gravar };
QString escolheArquivo(DialogoArquivo tipo, const QString &titulo, const QString &sugestao,
                       const QString &filtro);

// Pontos de troca para os testes: uma função vazia (ou nullopt) volta ao real.
using FuncaoMensagem = std::function<int(const QString &texto, int estilo)>;
void defineCaixaMensagem(FuncaoMensagem funcao);
void defineEncerramento(std::function<void()> funcao);
void reiniciaEncerramento();
void defineHoje(std::optional<QDate> data);
void defineSeparadores(std::optional<Separadores> separadores);
using FuncaoArquivo = std::function<QString(DialogoArquivo tipo, const QString &titulo,
                                            const QString &sugestao, const QString &filtro)>;
void defineEscolhaDeArquivo(FuncaoArquivo funcao);

} // namespace valorim
