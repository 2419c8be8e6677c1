#pragma once
// A Bradesco CNAB 400 return file as the bank sends it, typed here from the
// layout's positions (never made by our writers): the header, one detail
// record per title, the trailer; ISO-8859-1 records ended by CR LF.
#include "bancosteste.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace lavrix::bankslips::retornoteste {

// The header of file number 321 for the firm's agreement, generated on
// `geracao` (ddmmyy).
inline QString cabecalhoRetornoBradesco(const char* geracao = "120327", const char* banco = "237BRADESCO")
{
    using bancosteste::u;
    return bancosteste::registro(400, {{1, u("02RETORNO01COBRANCA")}, {27, u("00000000000004455667")},
                                       {47, u("ADVOCACIA EXEMPLO LTDA")}, {77, u(banco)}, {95, u(geracao)},
                                       {109, u("00321")}, {395, u("000001")}});
}

struct TituloRetornoBradesco {
    const char* nossoNumero;  // 11 digits and the check digit
    const char* ocorrencia;   // "06" paid, "02" registered, "09" written off...
    const char* vencimento;   // ddmmyy
    const char* valor;        // 13 digits, cents
    const char* pago;
    const char* credito;      // ddmmyy or zeros
    const char* dataOcorrencia = "120327";
    const char* seuNumero = "1001";  // empty: left blank
};

// A detail record of agency 05555, account 0011111-0, wallet 09: 2,50 of
// fee, no interest, no reasons.
inline QString detalheRetornoBradesco(const TituloRetornoBradesco& t, int seq)
{
    using bancosteste::u;
    return bancosteste::registro(400, {{1, u("1")}, {2, u("02")}, {4, u("12345678000195")}, {21, u("00090555500111110")},
                                       {38, u(t.seuNumero)}, {71, u(t.nossoNumero)}, {109, u(t.ocorrencia)},
                                       {111, u(t.dataOcorrencia)}, {117, u(t.seuNumero)}, {147, u(t.vencimento)},
                                       {153, u(t.valor)}, {176, u("0000000000250")}, {254, u(t.pago)},
                                       {267, u("0000000000000")}, {296, u(t.credito)}, {319, u("0000000000")},
                                       {395, QString::number(seq).rightJustified(6, QLatin1Char('0'))}});
}

inline QString trailerRetornoBradesco(int seq)
{
    return bancosteste::registro(400, {{1, bancosteste::u("9")}, {395, QString::number(seq).rightJustified(6, QLatin1Char('0'))}});
}

inline void gravaRetornoBradesco(const QString& caminho, const QStringList& linhas)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(caminho);
    for (const QString& l : linhas) f.write(l.toLatin1() + "\r\n");
}

// The whole file: header, the titles in order, trailer.
inline void gravaTitulosRetornoBradesco(const QString& caminho, const QList<TituloRetornoBradesco>& titulos,
                                        const char* geracao = "120327")
{
    QStringList linhas{cabecalhoRetornoBradesco(geracao)};
    for (const TituloRetornoBradesco& t : titulos) linhas << detalheRetornoBradesco(t, int(linhas.size()) + 1);
    linhas << trailerRetornoBradesco(int(linhas.size()) + 1);
    gravaRetornoBradesco(caminho, linhas);
}

} // namespace lavrix::bankslips::retornoteste
