#pragma once

#include "tables/numeros.h"

#include <QString>
#include <QStringView>

// Números escritos para o usuário ler: com os separadores do idioma dele
// (Separadores), o milhar agrupado de três em três e o sinal de menos na
// frente. Dinheiro sai sempre da mesma forma, qualquer que seja o jeito de
// escrever moeda do idioma: "R$ 1.015,00", "-R$ 2,50". A caixa do resultado
// da janela principal não passa por aqui: ela segue a regra de escrita
// (escreveNumero).

namespace valorim {

// Arredondado às casas dadas: "1.015,00", "-2,50", "0,0025838". Sem sinal
// quando o arredondado é zero (-0,001 com duas casas é "0,00"). Um valor
// infinito ou indefinido dá o texto vazio.
QString escreveComCasas(double valor, int casas, Separadores separadores);

// Com até tantos algarismos significativos, sem zeros no fim da fração:
// "7.403,21683339534", "110", "1,21"; com expoente quando o número é grande
// ou pequeno demais para os algarismos ("1,5e+20", "1e-07"), como o "%g" do
// printf. Infinito ou indefinido: vazio.
QString escreveComAlgarismos(double valor, int algarismos, Separadores separadores);

// Dinheiro em centavos: o símbolo, um branco comum e o valor, o sinal antes
// do símbolo ("-R$ 2,50"); sem símbolo (um mês sem moeda no calendário), só
// o número ("-2,50"). Infinito ou indefinido: vazio.
QString escreveDinheiro(double valor, QStringView simbolo, Separadores separadores);

// O valor digitado como o arquivo de valores (CSV) o guarda, uma forma de
// máquina: ponto decimal e nenhum separador de milhar, os algarismos como
// foram digitados ("1.000,00" em português vira "1000.00", não "1000"). O
// que não está escrito como o idioma escreve vai como veio.
QString valorNaFormaDoArquivo(const QString &digitado, Separadores separadores);

// O caminho de volta: um valor do arquivo com ponto decimal e sem milhar
// ganha o separador decimal do idioma ("1000.50" vira "1000,50"); outro texto
// fica como está, para ser lido como o idioma o escreve.
QString valorNaFormaDoIdioma(const QString &doArquivo, Separadores separadores);

} // namespace valorim
