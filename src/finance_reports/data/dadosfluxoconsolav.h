#pragma once
// The statements of the advanced consolidated cash flow: the launch types
// with their activity and cost, the period's payments and open records
// summed per launch type, side, sector and unit (or read one by one for a
// currency conversion), from the stored rows, the apportioned shares or the
// shares stored at a history date; the history dates, the descriptions of
// sectors and units, the budget of the period, and the rows behind a result
// row. Every value is bound.
#include "finance_reports/data/dadosfluxoconsol.h"
#include "finance_reports/record/linhafluxoconsolav.h"

#include <QHash>
#include <vector>

namespace lavrix::finance_reports {

struct TipoLanConsolAv {
    QString codigo;
    QString descricao;
    int ativo = 1;
    QString custo;
};
// Every launch type but "TRANSF", in code order.
std::vector<TipoLanConsolAv> LeTiposLanConsolAv(db::Database& db);

// A sum per launch type, side, sector (empty without "Usar Setor de Custo") and unit.
struct SomaConsolAv {
    QString tipolan;
    QString tipo;
    QString setor;
    QString unidade;
    Currency soma;
};
// The qualifying payments' Valor; the qualifying records' open amount.
std::vector<SomaConsolAv> LeBaixasSomadasConsolAv(db::Database& db, const FiltroFluxoConsolAv& f);
std::vector<SomaConsolAv> LeAbertasSomadasConsolAv(db::Database& db, const FiltroFluxoConsolAv& f);

// One qualifying payment or record (share), for the conversion.
struct ItemConsolAv {
    QString tipolan, tipo, setor, unidade, moeda;
    Currency valor;        // the payment's or share's value
    QDate dataCambio;      // payments: dataCambioBX
    Currency valorCambio;  // payments: valorCambioBX
    int cprIdent = 0;      // records
    int status = 0;
    Currency valorInteiro; // records: the whole record's Valor
};
std::vector<ItemConsolAv> LeBaixasConsolAv(db::Database& db, const FiltroFluxoConsolAv& f);
std::vector<ItemConsolAv> LeRegistrosConsolAv(db::Database& db, const FiltroFluxoConsolAv& f);

// The distinct DataHist of the stored apportionments, newest first.
std::vector<QDateTime> LeDatasHistRat(db::Database& db);

// Codigo -> Descricao of the sectors and of the units.
QHash<QString, QString> LeDescricoesSetores(db::Database& db);
QHash<QString, QString> LeDescricoesUnidades(db::Database& db);

// The budget of the period per launch type and side: rirod_orcames rows whose
// year x 100 + month lies between the two dates', of the unit (any when
// empty) and of sectors beginning with the prefix (any when empty); ordered
// by launch type and side.
struct OrcamentoConsolAv {
    QString tipolan;
    QString tipo;
    Currency soma;
};
std::vector<OrcamentoConsolAv> LeOrcamentoConsolAv(db::Database& db, const QDate& inicio, const QDate& fim,
                                                   const QString& unidade, const QString& setor);

// The payments (or open records) behind a row: launch types beginning with
// `codigo`, side `tipo`, sectors beginning with `setor`, and units beginning
// with `unidade` when it is not empty. The standard screen orders them by
// Valor descending; the budget twin keeps the read order.
std::vector<DetalheConsol> LeBaixasDetalheConsolAv(db::Database& db, const FiltroFluxoConsolAv& f, const QString& codigo,
                                                   const QString& tipo, const QString& setor, const QString& unidade);
std::vector<DetalheConsol> LeContasAbertasDetalheConsolAv(db::Database& db, const FiltroFluxoConsolAv& f,
                                                          const QString& codigo, const QString& tipo,
                                                          const QString& setor, const QString& unidade);

} // namespace lavrix::finance_reports
