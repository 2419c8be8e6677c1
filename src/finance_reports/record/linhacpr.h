#pragma once
// One row of the payables and receivables listing (Tcpr): the record's own
// columns as its statement returns them and the values computed after
// reading (TcprCalcFields). Money is Currency throughout; a date that is
// null stays an invalid QDateTime.
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::finance_reports {

struct LinhaCpr {
    // --- data fields ---
    QString Tipodoc, Numdoc, Cliente, Tipo, Centro, Tipolan, Portador, Repr, NumNf, Moeda, Unidade;
    Currency Valor, Valor_pg, Desconto;
    QDateTime Dt_aceite, Dt_Vencim, Dt_Progr, Dt_baixa, Dt_Digit;
    int Status = 0;
    Currency irrf, CSLL, COFINS, PIS, ISS, INSS;
    QString MesV, MesA;
    int Ident = 0;
    QString DescSetor;
    int id_substatus = 0;
    QString CodCusteio, DescCusteio, DescUnidade, TipoCusteio;
    Currency Valor_Or, DescontoComercial, ValorFatura, Retencoes, ValorLiberado, DescontoFinanceiro, ValorJurosBaixa,
        Valor_Pago, ValorAtualCalculado;
    // The payment this row stands for in the partial-payments mode (0: none)
    // and its document number.
    int IdBX = 0;
    QString NumDocBX;
    // Read with the row for the values computed after it: the record's
    // observation, its own sector, launch type and value (an apportioned
    // share carries the line's), the share's line (0: the record itself)
    // and the client's name when the client table is joined.
    QString Obs, CentroRegistro, TipoLanRegistro, RazaoCli;
    Currency ValorRegistro;
    int IdentRat = 0;
    // --- looked up ---
    QString tipo_ext, cli_ger, SubStatusDesc;
    // --- calculated ---
    Currency Vtot, ValorT, Valor_Ret, MValor, MValorPg, MValorTot;
    QString cli_ext, C_Obs, CNPJ, GrupoLan, Status_Cpr_Desc;

    // The value of a field by its name (without regard to case); invalid
    // for an unknown name. Amounts as Currency, dates as QDateTime (null
    // when unset).
    QVariant valor(const QString& campo) const;
};

// The listing's fields in their order, each with its display label.
struct CampoTcpr {
    const char* nome;
    const char* rotulo;
};
const QList<CampoTcpr>& camposTcpr();
QStringList nomesCamposTcpr();

// The status descriptions (Status_Cpr_Desc) and the short names printed in
// the status column; another status gives an empty text.
QString descricaoStatusCpr(int status);
QString statusCurtoCpr(int status);

} // namespace lavrix::finance_reports
