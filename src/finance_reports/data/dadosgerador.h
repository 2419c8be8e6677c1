#pragma once
// The financial report generator's datasets read from the filter state:
// the payables and receivables (consolidated, one row per payment of the
// period, or plain), the payments of the records listed (joined through
// the same selection) and the payments of the period. Rows hold the fields
// of camposGerador in order; the converted amounts are filled by
// rules/valoresgerador. Every typed value is bound.
#include "finance_reports/record/camposgerador.h"
#include "finance_reports/record/filtrofinanceiro.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QHash>
#include <QList>
#include <QVariantList>

namespace lavrix::finance_reports {

struct AmbienteGerador {
    ContasPermitidas contas;  // the accounts the user may see
    bool acessoD6 = true;     // without it the consolidated data list receivables only
    QString baseDados;        // the connection text ("server:database")
    db::Engine motor = db::Engine::SQLite; // the engine the statements run on
};

struct TabelaGerador {
    DatasetGerador dataset = DatasetGerador::CPR;
    QList<QVariantList> linhas;
    int rowCount() const { return int(linhas.size()); }
    // The value of a named field (invalid for an unknown name).
    QVariant valor(int linha, const QString& campo) const;
    void define(int linha, const QString& campo, const QVariant& v);
};

enum class VarianteGerador { Consolidado, BaixasParciais, Simples };
VarianteGerador varianteGerador(const FiltroFinanceiro& f);

db::SqlCondition MontaSQLCPR(const FiltroFinanceiro& f, const AmbienteGerador& a);
// Empty in the consolidated variant (its records carry no identifier).
db::SqlCondition MontaSQLBaixas(const FiltroFinanceiro& f, const AmbienteGerador& a);
db::SqlCondition MontaSQLBaixasPeriodo(const FiltroFinanceiro& f, const AmbienteGerador& a);

// The statement's rows with the texts the program writes (dates as
// dd/mm/yyyy, the period, the connection, the launch-type group, the long
// texts cut to 3000 characters); calculated amounts still empty.
TabelaGerador LeDadosGerador(db::Database& db, DatasetGerador d, const db::SqlCondition& sql, const FiltroFinanceiro& f,
                             const AmbienteGerador& a);

// The launch-type code up to and including its first "." (empty without one).
QString grupoTipoLanGerador(const QString& tipoLan);

} // namespace lavrix::finance_reports

namespace lavrix::finance_reports {
// The own currency of each payment of the rows (IdBx), by payment id.
QHash<int, QString> LeMoedasBaixasGerador(db::Database& db, const QList<int>& ids);
} // namespace lavrix::finance_reports
