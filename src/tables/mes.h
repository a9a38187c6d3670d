#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <compare>
#include <optional>

namespace valorim {

// Um mês do calendário: o das linhas da tabela, o das séries oficiais, o da
// memória de cálculo e o que o editor põe numa ponta da tabela. Só o texto
// "MM/AAAA" sai daqui; quem o lê sabe de onde ele veio (leMes, dosCampos).
struct Mes
{
    int ano = 0;
    int mes = 0; // de 1 a 12

    // Meses contados desde janeiro do ano 0: a diferença é a distância, e a
    // ordem dos números é a do calendário.
    constexpr int numero() const { return ano * 12 + mes - 1; }
    static constexpr Mes deNumero(int numero)
    {
        // Divisão que arredonda para baixo: o mês antes de janeiro do ano 0
        // é dezembro do ano -1, não um mês 0.
        const int ano = numero >= 0 ? numero / 12 : -((-numero + 11) / 12);
        return {ano, numero - ano * 12 + 1};
    }
    constexpr Mes seguinte() const { return deNumero(numero() + 1); }
    constexpr Mes anterior() const { return deNumero(numero() - 1); }

    // Um mês de 1 a 12 num ano que cabe nos quatro algarismos do "MM/AAAA".
    constexpr bool valido() const { return mes >= 1 && mes <= 12 && ano >= 0 && ano <= 9999; }

    // "MM/AAAA", como na tabela e nas janelas; o ano com ao menos quatro
    // algarismos (zeros à esquerda).
    QByteArray texto() const;
    QByteArray textoDoMes() const; // "07"
    QByteArray textoDoAno() const; // "1994"

    // O mês como o usuário o digita: brancos nas pontas, o mês com um ou dois
    // algarismos, de 1 a 12, e o ano com quatro. "7/1994", "07/1994" e
    // " 07/1994 " são o mesmo mês; "13/2000" e "1/99" não são mês.
    static std::optional<Mes> le(QStringView texto);

    // O mês e o ano em campos separados, como a linha da tabela os tem (e as
    // caixas da janela principal, que montam a chave da linha): o mês com
    // exatamente dois algarismos, de "01" a "12", e o ano com quatro. Nada é
    // completado nem aparado: "1", "01 " ou o ano "94" não dão mês.
    static std::optional<Mes> dosCampos(QStringView mes, QStringView ano);
    static std::optional<Mes> dosCampos(QByteArrayView mes, QByteArrayView ano);

    friend constexpr bool operator==(const Mes &, const Mes &) = default;
    friend constexpr auto operator<=>(const Mes &a, const Mes &b)
    {
        return a.numero() <=> b.numero();
    }
};

} // namespace valorim
