#pragma once
// The treatment of stored publications: a set of publications of the store
// (by ids, or the untreated ones of a date range) is loaded into the work
// table, one row per publication and folder of its lawsuit. A publication
// matching several folders is split into one stored publication per folder
// (clones of it); publications already made into movements, ignored texts,
// discarded lawsuits and duplicates are marked. Also the row lists and the
// status word of a work-table row that the treatment grid shows.
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>

namespace lavrix::publications {

struct OpcoesTratamento {
    QString ids;                   // comma list of publication ids; empty: the date range
    QDateTime de, ate;             // the range of the pending load (data_publicacao)
    bool retiraZeros = false;      // "Retirar zero à esquerda (Nº Processo)"
    bool usaDataDisponibilizacao = false;
    bool usaNovaDistribuicao = false;  // the settings row's usa_nova_distribuicao
    bool detalhes = false;         // the details page of the rows without a folder
    QString usuario;               // the treatment user
};

struct ResultadoTratamento {
    QString aviso;                 // a stop before anything is done (information)
    int linhas = 0;                // rows of the work table
    int clones = 0;                // clones created
    QString detalhes;              // text of the details page
};

// Loads and marks the work table (TabelaTrabalho, recreated). Errors reach
// the caller after what was done up to them stays; the discard step's own
// errors are written to the log and the treatment continues.
ResultadoTratamento TrataPublicacoes(db::Database& db, const OpcoesTratamento& opcoes);

// One audit row (Rirod_AUDIT) on the connection, inside its transaction.
void AuditoriaPublicacao(db::Database& db, const QString& arquivo, const QString& operacao, const QString& par1,
                         const QString& par2, const QString& par5, const QString& usuario, const QString& cliente = {},
                         double valor = 0);

// The row lists of the screen: values between commas, starting and ending
// with one ("," when empty); a value is a member when ",value," occurs.
struct ListasMarcacao {
    QString ignoradas = QStringLiteral(",");    // Sequencial of rows with Ignorado
    QString desprezadas = QStringLiteral(",");  // NumProcesso of rows with Desprezada
    QString importadas = QStringLiteral(",");   // Sequencial of rows with Importado
    static bool contem(const QString& lista, const QString& valor);
    static void adiciona(QString& lista, const QString& valor);
    static void remove(QString& lista, const QString& valor);
};
// Rebuilds the three lists from the work table.
ListasMarcacao MontaListasMarcacao(db::Database& db);

// The status word of a work-table row, the first that applies.
QString LegendaLinha(bool importado, bool desprezada, bool ignorado, bool duplicada, const QString& numProcesso,
                     const QString& codigoComp);

} // namespace lavrix::publications
