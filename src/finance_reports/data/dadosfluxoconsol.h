#pragma once
// The statements of the consolidated cash flow: the launch types that seed
// the result, the period's qualifying payments and open records summed per
// launch type and side (or read one by one for a currency conversion), the
// payments and open records behind one row, and the sector of the print's
// title. Every value is bound; the date column comes from the mode's table.
#include "finance_reports/record/baixadetalhefluxo.h"
#include "finance_reports/record/linhafluxoconsol.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <utility>
#include <vector>

namespace lavrix::finance_reports {

// The launch types (Codigo, Descricao) but "TRANSF", in code order; with
// "Inativo" or "Ativo" only those whose Ativo is 0 or 1.
std::vector<std::pair<QString, QString>> LeTiposLanConsol(db::Database& db, AtivoConsol ativo);

// The date columns a mode reads.
enum class DataBaixaConsol { Competencia, Baixa, Conciliacao };
enum class DataCprConsol { Aceite, Programacao };

// A sum per launch type and side ("P" or "R").
struct SomaTipoLanConsol {
    QString tipolan;
    QString tipo;
    Currency soma;
};
// The qualifying payments' Valor.
std::vector<SomaTipoLanConsol> LeRealizadosConsol(db::Database& db, const FiltroFluxoConsol& f, DataBaixaConsol data);
// The qualifying records' open amount (Valor - Valor_pg), statuses 0 to statusMaximo.
std::vector<SomaTipoLanConsol> LeAbertosConsol(db::Database& db, const FiltroFluxoConsol& f, DataCprConsol data,
                                               int statusMaximo);

// One qualifying payment, for the conversion.
struct BaixaConsol {
    QString tipolan, tipo, moeda;
    Currency valor;
    QDate dataCambio;   // dataCambioBX
    Currency valorCambio;
    QDate dtBaixa;
};
std::vector<BaixaConsol> LeBaixasConsol(db::Database& db, const FiltroFluxoConsol& f, DataBaixaConsol data);

// One qualifying record, for the conversion.
struct RegistroConsol {
    int cprIdent = 0;
    QString tipolan, tipo, moeda;
    int status = 0;
    Currency valor;
    Currency valorPg;
};
std::vector<RegistroConsol> LeRegistrosConsol(db::Database& db, const FiltroFluxoConsol& f, DataCprConsol data,
                                              int statusMaximo);

// A row behind a result row, with what its conversion needs.
struct DetalheConsol {
    BaixaDetalheFluxo linha;   // Dt_baixa: the mode's payment date, or the record's Dt_Vencim
    int cprIdent = 0;          // the record (open-record detail)
    int status = 0;
    QString moeda;
    QDate dataCambio;
    Currency valorCambio;
    Currency valorPg;
    Currency valorBruto;       // the record's Valor
    Currency valorParte;       // an apportioned share's Valor (the advanced flow's share ratio)
};
// The detail rows' name columns (the client or supplier, the sector and the
// unit descriptions) over the rows of `alias`, and one detail row read.
QString ColunasNomesDetalheConsol(const QString& alias);
DetalheConsol LeLinhaDetalheConsol(const db::Query& q);
// The payments of launch types beginning with `codigo`, side `tipo`.
std::vector<DetalheConsol> LeBaixasDetalheConsol(db::Database& db, const FiltroFluxoConsol& f, DataBaixaConsol data,
                                                 const QString& codigo, const QString& tipo);
// The open records (status below 4) of launch types beginning with `codigo`.
std::vector<DetalheConsol> LeContasAbertasDetalheConsol(db::Database& db, const FiltroFluxoConsol& f, DataCprConsol data,
                                                        const QString& codigo, const QString& tipo);

// The business units (Codigo, Descricao) by description; without `todas`
// the group units (codes ending with ".") are left out.
std::vector<std::pair<QString, QString>> LeUnidadesConsol(db::Database& db, bool todas);

// The sector (Codigo, Descricao) of the print's title; both empty when unknown.
std::pair<QString, QString> LeSetorConsol(db::Database& db, const QString& codigo);

} // namespace lavrix::finance_reports
