#pragma once

#include <QString>
#include <QStringList>

namespace valorim {

// A pasta de dados do usuário, onde o programa aberto pelo menu do desktop
// trabalha: $XDG_DATA_HOME/valorim (~/.local/share/valorim quando a variável
// não existe). Vazio quando o sistema não dá pasta de dados nenhuma.
QString pastaDeDadosDoUsuario();

// O que preparaPastaDeDados fez.
struct PreparoDaPasta
{
    // A pasta existe e pode ser o diretório atual do programa.
    bool pronta = false;
    // Mensagens para o usuário, uma por caixa: falhas (estilo 48) e avisos de
    // tabelas oficiais mais novas postas ao lado das cópias editadas.
    QStringList falhas;
    QStringList novidades;
};

// Prepara a pasta de dados: cria-a (e as de cima) quando falta e põe nela uma
// cópia editável de cada tabela oficial (*.tbl) de `oficiais`, e um
// "padrao.tab" com o caminho da cópia de `principal` quando ainda não há
// padrao.tab ali. O arquivo oculto ".enviadas" guarda a impressão digital de
// cada tabela oficial já copiada, para que uma versão nova do programa, com
// tabelas mais novas:
//   - atualize a cópia que o usuário não mexeu;
//   - deixe como está a cópia editada e ponha a nova ao lado, com o último
//     mês no nome (ipca-ate-2026-01.tbl);
//   - não traga de volta a cópia que o usuário apagou, a não ser que a tabela
//     oficial tenha mudado;
//   - copie a tabela oficial que não existia antes.
// Nenhuma falha escapa: cada uma vira uma mensagem em `falhas`, e o resto do
// preparo continua.
PreparoDaPasta preparaPastaDeDados(const QString &pasta, const QString &oficiais,
                                   const QString &principal);

} // namespace valorim
