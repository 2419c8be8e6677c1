#pragma once
// The "Publicações" tab of the import screen: the search over the
// publication store by provider, status, dates, lawsuit, user, provider
// parameters and text; and the two duplicate analyses (of chosen stored
// publications, and of chosen work-table rows).
#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::publications {

struct CriteriosPesquisaPublicacoes {
    QStringList publicadores;        // the checked providers (none: all)
    int status = 0;                  // 0..4; 5 "Todas"
    QDateTime recebimentoDe, recebimentoAte;  // used when both are valid
    QDate publicacaoDe, publicacaoAte;
    QDateTime tratamentoDe, tratamentoAte;
    QString processo;                // reduced to digits
    QString usuario;                 // LIKE, the user's wildcards kept
    QString configParam1, configParam2, configParam3;
    QString texto;                   // contained, case and accents ignored
};

struct ConsultaPublicacoes {
    QString sql;
    db::Params params;
};
// The statement of the search; every value bound.
ConsultaPublicacoes MontaPesquisaPublicacoes(const CriteriosPesquisaPublicacoes& c);

// Status items of the search, "Todas" last.
QStringList ItensStatusPesquisa();

// The store's analysis: for each chosen publication (a clone stands for its
// parent), the other untreated, non-clone publications with the same text,
// lawsuit and publication date become duplicates ("DUPL.ID.REF:" + id),
// their clones with them, unless that group already has a duplicate.
// Returns the publications marked.
int AnalisaDuplicadasArmazem(db::Database& db, const QList<qint64>& ids, const QString& usuario);
// The work-table analysis: for each chosen row not yet a duplicate, the
// other rows of the same text, lawsuit, date and folder that are neither
// imported, discarded nor duplicates become duplicates; the untreated
// stored publications of the duplicate rows follow, unless a chosen row is
// a file row (CodPub -1). Returns the rows marked.
int AnalisaDuplicadasTrabalho(db::Database& db, const QList<int>& sequenciais, const QString& usuario);
// The report of an analysis; trabalho: the work grid's wording.
QString MensagemDuplicadas(int quantidade, bool trabalho);
// The untreated (status 0) stored publications of one provider.
int PublicacoesPendentes(db::Database& db, const QString& publicador);

} // namespace lavrix::publications
