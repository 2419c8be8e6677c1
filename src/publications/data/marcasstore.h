#pragma once
// What the user's marks on the treatment grid read and write: the marked
// work-table rows, the ignore and discard lists, the movements made from a
// publication and the work table's flags. The rules (rules/marcaspublicacao.h)
// decide; these statements carry it out.
#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace lavrix::publications {

// A marked row of the work table.
struct LinhaMarcada {
    int sequencial = 0;
    QString pasta;
    QDateTime publicacao;
    QDateTime disponibilizacao;
    QString numero;
    QString origem;   // OrigemPub
    qint64 codPub = 0;
    QString texto;    // Decisao
};
// The rows of the numbers, by Sequencial.
QList<LinhaMarcada> LinhasMarcadas(db::Database& db, const QList<int>& sequenciais);

// The stored publications of the lawsuit: its digits with or without leading zeros.
QList<qint64> PublicacoesDoProcesso(db::Database& db, const QString& digitos);

// A stored publication set back to untreated.
struct PublicacaoMarcada {
    qint64 id = 0;
    QString numero;
    QDateTime data;
    QString texto;
    QString publicador;
};
QList<PublicacaoMarcada> PublicacoesMarcadas(db::Database& db, const QList<qint64>& ids);
// The folders of the stored publications (the empty ones left out).
QVariantList PastasDasPublicacoes(db::Database& db, const QList<qint64>& ids);

// The ignore list: an entry in, the entries of a text key out (of one
// publication date when given).
void InsereIgnorada(db::Database& db, const QString& publicador, const QDateTime& data, const QString& texto, const QString& chave);
void RetiraIgnoradas(db::Database& db, const QString& chave, const QDateTime& data = {});
// The discard list: a lawsuit in, a lawsuit key out.
void InsereDesprezada(db::Database& db, const QDateTime& data, const QString& numero, const QString& chave);
void RetiraDesprezadas(db::Database& db, const QString& chave);

// The movements made from a row: code 999 of that date whose description
// begins with the text, in the folder (with the publication's integration
// id when codPub is given) or in any of the folders.
struct MovimentoDaLinha {
    QDate data;
    QString texto;
};
void PrefixaMovimentosDaPasta(db::Database& db, const MovimentoDaLinha& m, const QString& prefixo, const QString& pasta,
                              qint64 codPub);
void PrefixaMovimentosDosIds(db::Database& db, const MovimentoDaLinha& m, const QString& prefixo, const QList<qint64>& ids);
void ApagaMovimentosDasPastas(db::Database& db, const MovimentoDaLinha& m, const QVariantList& pastas);
// The movements of a stored publication set back to untreated: those of its
// date whose description begins with its text, made by an integration.
void PrefixaMovimentosDaPublicacao(db::Database& db, const PublicacaoMarcada& p, const QString& prefixo);

// The work table's flags: the assignments (a fixed text such as
// "Ignorado = 1, Importado = 0") on one row, on the rows of stored
// publications, or on the rows of a lawsuit's digits.
void MarcaLinha(db::Database& db, int sequencial, const char* atribuicoes);
void MarcaLinhasDasPublicacoes(db::Database& db, const QList<qint64>& ids, const char* atribuicoes);
void MarcaLinhasDoProcesso(db::Database& db, const QString& digitos, const char* atribuicoes);

} // namespace lavrix::publications
