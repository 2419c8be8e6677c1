#pragma once
// The statements of the treatment of stored publications
// (rules/tratapublicacoes.h): the selection and its clone families, the
// candidate rows of the work table, the clones made per folder, the rows
// already made into movements, the folders found by a lawsuit's numbers and
// the reads of the work table's marks.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::publications {

// The chosen publications (ids, each once; none: the untreated ones of the
// date range) into the selection table, and the clone families of the
// selection into the clone table.
void MontaSelecaoTratamento(db::Database& db, const QList<qint64>& ids, const QDateTime& de, const QDateTime& ate);
void MontaClonadasTratamento(db::Database& db);
// The candidate rows into the staging table: by the instances' lawsuit and
// protocol numbers, the family members with their folders (of the date
// range unless by ids), then the rest of the selection without a folder.
void InsereCandidatosTratamento(db::Database& db, bool retiraZeros, bool porIds, const QDateTime& de, const QDateTime& ate);
// The staging rows, each once, into the work table (the staging and
// selection tables dropped, the work table indexed).
void ConsolidaTrabalhoTratamento(db::Database& db);
// The store's folder of publications that have none: the first of their rows.
void DefinePastaDasPublicacoes(db::Database& db);

// A publication and a folder of its rows.
struct PublicacaoNaPasta {
    qint64 id = 0;
    QString pasta;
    int status = 0;
};
// The further folders of parents listed in more than one folder.
QList<PublicacaoNaPasta> PastasParaClonar(db::Database& db);
// A copy of the parent for the folder (untreated when it was imported), its
// number; the parent's rows of that folder take the copy.
qint64 ClonaPublicacao(db::Database& db, qint64 pai, const QString& pasta);
void TrocaPublicacaoDasLinhas(db::Database& db, qint64 velho, qint64 novo, const QString& pasta);
// The rows whose content key is already a movement of their folder, with the publication's status.
QList<PublicacaoNaPasta> PublicacoesJaImportadas(db::Database& db);
void MarcaLinhasJaImportadas(db::Database& db, qint64 codPub);
// Rows of a lawsuit without a folder take the folder of its numbers.
void PastasPorNumeroTratamento(db::Database& db);

// The rows without a folder, for the details page.
struct LinhaSemPasta {
    int sequencial = 0;
    QString pasta, cliente, numero, tribunal, decisao;
    QDateTime publicacao;
};
QList<LinhaSemPasta> LinhasSemPasta(db::Database& db);
int LinhasDoTrabalho(db::Database& db);

// The marks of each work-table row, by Sequencial.
struct MarcasLinha {
    int sequencial = 0;
    QString numero;
    bool ignorado = false, desprezada = false, importado = false;
};
QList<MarcasLinha> MarcasDasLinhas(db::Database& db);

} // namespace lavrix::publications
