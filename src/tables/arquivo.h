#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace valorim {

// Maior arquivo que o programa lê: mais de dez milhões de linhas, muito além
// de qualquer tabela de meses. Um arquivo maior é recusado sem ser lido.
inline constexpr qint64 maiorArquivo = qint64(256) * 1024 * 1024;

// Lê o arquivo inteiro. Só lê arquivo comum (links seguidos): uma pasta, um
// dispositivo, um FIFO ou um socket é recusado antes de qualquer abertura que
// possa esperar, com erro 75; um arquivo maior que maiorArquivo, com erro 6.
// Arquivo ou pasta inexistente: erro 53.
QByteArray leArquivo(const QString &caminho);

// Substitui o arquivo inteiro pelo conteúdo dado. O novo conteúdo é escrito
// ao lado, conferido passo a passo e levado ao disco antes de tomar o lugar do
// antigo; depois da troca a pasta também vai ao disco, e a gravação já
// aconteceu: nenhuma falha dali em diante é dada como falha dela. O arquivo
// fica com as permissões, o dono e o grupo que tinha. Quando a troca perderia
// o que o usuário tinha (outros links físicos do arquivo, um dono ou grupo que
// o processo não pode dar, uma pasta que não aceita arquivo novo), o próprio
// arquivo é reescrito, depois de reservado no disco o espaço do conteúdo
// novo. Um link é gravado através, mesmo com o alvo ausente. Se algo falha
// antes da troca (ou antes do primeiro byte, no próprio arquivo), o arquivo
// antigo fica como estava, byte a byte, não sobra arquivo temporário e o erro
// chega a quem chamou: disco cheio (ou limite de tamanho de arquivo) é 61,
// sem permissão 70, pasta inexistente 76, o resto 75. Os temporários que
// gravações anteriores, interrompidas, deixaram na pasta são apagados.
void gravaArquivo(const QString &caminho, const QByteArray &conteudo);

} // namespace valorim
