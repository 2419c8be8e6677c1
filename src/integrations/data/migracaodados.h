#pragma once
// The spreadsheet migrator's statements: the target's catalogue, the
// user's staging table made again and filled, the review rows with the
// description found for every code, the saved value mappings and the final
// insertion of every staged row in one transaction.
#include "integrations/rules/migracaoplanilha.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace lavrix::integrations {

// The database version text ("Versão do banco de dados: ").
QString versaoBancoMigracao(db::Database& db);

// An entry type: its description and kind ("P"/"R"); empty when unknown.
struct TipoLancamentoMigracao {
    QString descricao;
    QString tipo;
};
QHash<QString, TipoLancamentoMigracao> tiposLancamentoMigracao(db::Database& db);

void apagaTabelaTemporariaMigracao(db::Database& db, const QString& nome);
// Drops the staging table (when it exists) and makes it again with one
// column per given template column plus MIGRA_ID, numbering the rows.
void recriaTabelaTemporariaMigracao(db::Database& db, const QString& nome, const QList<CampoModeloMigracao>& colunas);
// One staged row, values bound in the columns' order.
void insereLinhaTemporariaMigracao(db::Database& db, const QString& nome, const QList<CampoModeloMigracao>& colunas,
                                   const QVariantList& valores);
bool tabelaTemporariaExiste(db::Database& db, const QString& nome);

// The review: the staged rows with a looked-up column for every lookup
// line of a staged column, and which cells hold an unknown code.
struct RevisaoMigracao {
    QStringList colunas;        // MIGRA_ID, the staged columns, the AUTO_ columns
    QList<QVariantList> linhas; // in MIGRA_ID order
    QList<int> colunasBusca;    // positions of the AUTO_ columns
    QList<int> origemBusca;     // the staged column each one looks up
    QList<QList<bool>> desconhecido; // per row and column: a looked-up value missing
    bool temDesconhecido = false;
};
RevisaoMigracao leRevisaoMigracao(db::Database& db, const DestinoMigracao& d, const QString& temporaria);

// The saved mappings of a user and target table, by column.
struct MapeamentoMigracao {
    int id = 0;
    QString campo;
    QString valorExcel;
    QString valorLavrix;
};
QList<MapeamentoMigracao> mapeamentosMigracao(db::Database& db, const QString& tabela, const QString& usuario);
// Applies them to the staging table in list order (blank spreadsheet
// values and columns the table lacks skipped); answers how many ran.
int aplicaMapeamentosMigracao(db::Database& db, const QString& temporaria, const QList<MapeamentoMigracao>& lista);
// Saves one; false when refused (an exact repetition or an empty code).
bool gravaMapeamentoMigracao(db::Database& db, const QString& tabela, const QString& usuario,
                             const MapeamentoMigracao& m);
void apagaMapeamentoMigracao(db::Database& db, int id);

// The distinct staged values of a column its lookup does not know.
QStringList candidatosMapeamentoMigracao(db::Database& db, const QString& temporaria, const ChecagemMigracao& c);

// Inserts every staged row into the target in one transaction (payables
// and receivables through the one record writer), with the fixed values,
// the history text, the number the target gives and one audit row each;
// answers the rows inserted. On any failure nothing stays and the error
// (db::DbError or std::runtime_error) reaches the caller.
int migraTabelaTemporaria(db::Database& db, const DestinoMigracao& d, const QString& temporaria,
                          const QString& usuario, const QDateTime& agora);

} // namespace lavrix::integrations
