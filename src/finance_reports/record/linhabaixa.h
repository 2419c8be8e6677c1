#pragma once
// One row of the payments listing ("Relação de Baixas"): the payment's own
// columns as the statement returns them, what the value column is built
// from (the payment, the settled record's retentions and value, the rate),
// and the values computed after reading. Money is Currency throughout; a
// null date stays an invalid QDateTime.
#include "platform/money/currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace lavrix::finance_reports {

struct LinhaBaixa {
    // --- data fields ---
    QString Tipodoc, Numdoc, Cliente, Tipo, moeda;
    int Ident = 0;  // the payment (B_IDENT), 0 in a merged consolidated row
    Currency Valor;
    QDateTime Dt_baixa, Dt_Compet, DT_Concil;
    QString Dt_Compet_Ext, Centro, DescSetor, Tipolan, NumDocOr, TipodocOr, Unidade, Portador, Mes, RazaoCli;
    QString TipoCusteio, CodCusteio, DescCusteio, DescUnidade;
    // --- what Valor is built from ---
    Currency valorBaixa;                 // the payment's stored value (null as 0)
    std::optional<Currency> retencoes;   // the settled record's retentions (joined only with the gross-up)
    std::optional<Currency> valorRegistro; // the settled record's value (null: none)
    QDateTime dataCambioBX;
    Currency valorCambioBX;
    // --- looked up ---
    QString tipo_ext, cli_ger;
    // --- calculated ---
    QString cli_ext, CNPJ, GrupoLan, C_Obs, ObsExcel, TipoLanCompleto;
    Currency calc_total;

    // A field by its name, without regard to case; invalid for an unknown
    // name. Amounts as Currency, dates as QDateTime (null when unset).
    QVariant valor(const QString& campo) const;
};

struct CampoBaixa {
    const char* nome;
    const char* rotulo;
};
// The listing's fields in their order, each with its display label.
const QList<CampoBaixa>& camposBaixa();
QStringList nomesCamposBaixa();

} // namespace lavrix::finance_reports
