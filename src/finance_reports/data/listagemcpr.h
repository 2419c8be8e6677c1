#pragma once
// The statements of the payables and receivables listing ("Relação de
// Contas") and their reading: the detailed statement (one row per record,
// or per payment of the period in the partial-payments mode), the
// consolidated one (per record, summed over the sectors of each document by
// the listing after conversion) and the one with the discount values. Each
// reads only the filter state and the run's environment; every typed value
// is bound.
#include "finance_reports/record/filtrofinanceiro.h"
#include "finance_reports/record/linhacpr.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QHash>
#include <QList>

namespace lavrix::finance_reports {

// What the builders take besides the filter state, read once per run.
struct AmbienteListagemCpr {
    ContasPermitidas contas;        // the accounts the user may see
    bool acessoD6 = true;           // the consolidated listing shows payables only with "D6"
    bool usaRateioUCusteio = false; // apportioned shares carry their own type and unit
};

enum class ModoListagemCpr { Detalhado, Consolidado, Descontos };

// A statement: its rows, and the keys of the records it lists (for the
// reads done once per run: the payments of the listed records).
struct ConsultaCpr {
    db::SqlCondition linhas;
    db::SqlCondition chaves;
    ModoListagemCpr modo = ModoListagemCpr::Detalhado;
    bool parcial = false;
};

ConsultaCpr MontaSQLDetalhado(const FiltroFinanceiro& f, const AmbienteListagemCpr& a);
ConsultaCpr MontaSQLConsolidado(const FiltroFinanceiro& f, const AmbienteListagemCpr& a);
ConsultaCpr MontaSQLDescontos(const FiltroFinanceiro& f, const AmbienteListagemCpr& a);

// The SQL key of the OrdemBox item (the columns of the rows' statement).
QString chaveOrdemCpr(const FiltroFinanceiro& f, ModoListagemCpr modo);

// The statement's rows, as read (no conversion, nothing calculated).
QList<LinhaCpr> LeLinhasCpr(db::Database& db, const ConsultaCpr& c);

// One payment of a listed record.
struct BaixaListadaCpr {
    int bIdent = 0;
    Currency valor, desconto, valorCambio;
    QString moeda, numDoc;
    QDateTime dataCambio, dtBaixa;
};
// The payments of every record the statement lists, by record, each list
// in the order entered.
QHash<int, QList<BaixaListadaCpr>> LeBaixasListadasCpr(db::Database& db, const ConsultaCpr& c);

// The names the listing looks up: clients, suppliers, bank accounts and
// sub-statuses, read once per run.
struct CadastrosListagemCpr {
    QHash<QString, QString> clientes, fornecedores, bancos, tiposLan;
    QHash<int, QString> subStatus;
};
CadastrosListagemCpr LeCadastrosListagemCpr(db::Database& db);

} // namespace lavrix::finance_reports
