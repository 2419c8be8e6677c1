#pragma once
// The case-folder report's data (TRel_Proc): the selection of its folders
// into the connection's working table, the folder rows in the chosen order
// within the user's rights, and the detail rows of one folder. Every value
// is bound; the working table lives on the connection it was filled on.
#include "platform/db/database.h"
#include "reports/rules/comportamentorelproc.h"
#include "reports/rules/filtrorelproc.h"

#include <QHash>
#include <QList>
#include <QVariant>

namespace lavrix::reports {

// The working table of a run (one per connection): CodigoC, the folder
// code, and CodigoC2, its sort key (own code + "-1" for a folder of the
// filters, the principal's + "-2" for an attached folder, the attached
// folder's + "-0" for a principal one).
inline constexpr const char* TabelaSelecaoRelProc = "temprel_relproc";

// One row of a statement, by column name without regard to case.
class LinhaRelProc {
public:
    QVariant valor(const QString& nome) const { return m_colunas.value(nome.toLower()); }
    QString texto(const QString& nome) const;
    void poe(const QString& nome, const QVariant& v) { m_colunas.insert(nome.toLower(), v); }
    bool tem(const QString& nome) const { return m_colunas.contains(nome.toLower()); }

private:
    QHash<QString, QVariant> m_colunas;
};

// The lawsuit filters force the distribution form of the selection.
bool UsaFormaDistribuicao(const FiltroRelProc& f, const ContextoRelProc& c);

// Rebuilds the working table from the filters (steps 1 to 5 of a run:
// the filtered folders, then the related folders with cbApenso).
void MontaSelecaoRelProc(db::Database& db, const FiltroRelProc& f, const ContextoRelProc& c);
// The folder rows of the working table: every column of Rirod_Pastas with
// NomeCli, NomeAdv, Data_Dist_Atual and CodigoC2 (with the order "Outra
// Parte" also OutraParte_indice), restricted by the folder-security
// conditions of the reports, in the chosen order.
QList<LinhaRelProc> LePastasRelProc(db::Database& db, const FiltroRelProc& f, const ContextoRelProc& c);
// The codes of the working table (tests and the labels).
QStringList CodigosSelecaoRelProc(db::Database& db);

// The detail rows of one folder, as the layouts print them.
struct DetalhesRelProc {
    QList<LinhaRelProc> movimentos;     // qryprocmov
    QList<LinhaRelProc> objetos;        // qryObjMov
    QList<LinhaRelProc> fichas;         // Tficha
    QList<LinhaRelProc> debites;        // Tdebites
    QList<LinhaRelProc> financeiras;    // qryfinanceira
    QList<LinhaRelProc> decisoes;       // qrydecide
    QList<LinhaRelProc> principais;     // qryPrincipal
    QList<LinhaRelProc> apensos;        // qryApenso
    QList<LinhaRelProc> distribuicoes;  // qryRepDistribuicao
    QList<LinhaRelProc> litisconsortes; // qryLitisAux
    QList<LinhaRelProc> ultimoMovimento; // qryMovRelExcel (at most one)
    QList<LinhaRelProc> depositos;      // qryMovFin (Ulmo-BH, model 4)
    Currency somaDepositos;             // QRLabel466
    Currency somaDepositosCorrigida;    // QRLabel479
    // Ulmo-BH's model 4 (repUlmo): the distinct object descriptions, the
    // opposite of the client's role, the detailed values and their block;
    // each movement carries its instance as "Instancia_Ulmo" and each
    // deposit its corrected value as "ValorCorrigido_Calc".
    QStringList objetosUlmo;
    QString opostoDemanda;
    std::optional<ValorDetalhadoUlmo> valorUlmo;
    std::optional<FinanceiroUlmo> financeiroUlmo;
};
// Reads the detail rows that the filter's options open. `rebuilt`: the
// movement list rebuilt on a folder change (the Ulmo-BH model-4 order
// oldest first) rather than by the selection run.
DetalhesRelProc LeDetalhesRelProc(db::Database& db, const QString& pasta, const FiltroRelProc& f,
                                  const ContextoRelProc& c, bool reconstruido = true);

// Lookups the derived values read, once per run.
struct TabelasApoioRelProc {
    QHash<QString, QString> tribunais;      // court code -> description
    QHash<QString, QString> cidadeTribunal; // court code -> Comarca
    QHash<QString, QString> ufTribunal;     // court code -> UF
    QHash<QString, QString> varas;          // division code -> description
    QHash<QString, QString> demandas;       // role code -> description
};
TabelasApoioRelProc LeTabelasApoioRelProc(db::Database& db);
// The earliest distribution entry date of each folder of the working table.
QHash<QString, QDate> LePrimeirasDistribuicoesRelProc(db::Database& db);
// The description of a client account (DescricaoContaCliente); empty for an
// empty argument or none found.
QString LeDescricaoContaCliente(db::Database& db, const QString& cliente, const QString& conta);
// The index's latest value on or before a day (date and value), for the
// correction note; nullopt when none.
struct ValorIndiceRelProc {
    QDateTime data;
    Currency valor;
};
std::optional<ValorIndiceRelProc> LeValorIndiceRelProc(db::Database& db, const QString& indice, const QDate& ate);
// The principal and attached folder codes of a folder (calc_apenso).
QStringList LePrincipaisDe(db::Database& db, const QString& pasta);
QStringList LeApensosDe(db::Database& db, const QString& pasta);

} // namespace lavrix::reports

namespace lavrix::reports {

// The screen's lists that the report data module does not keep: business
// units, financial groups and ventures (integer keys), code and text.
struct ListasRelProc {
    QList<QPair<QString, QString>> unidades;
    QList<QPair<int, QString>> gruposFinanceiros;
    QList<QPair<int, QString>> empreendimentos;
};
ListasRelProc LeListasRelProc(db::Database& db);

} // namespace lavrix::reports
