#pragma once
// What the import of chosen work-table rows into their folders reads and
// writes besides the movement itself: the chosen rows, the stored
// publication's state, its list entries, the folder's current instance, the
// rows' results and the Data Venia batch. The rules
// (rules/tthreadimportacao.h) decide; these statements carry it out.
#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace lavrix::publications {

// One chosen row of the work table.
struct LinhaImportacao {
    int sequencial = 0;
    QString pasta;
    bool atualiza = false;
    QDateTime dtPublicacao;
    QString numProcesso;
    QString origemPub;
    QDateTime dataDisponibilizacao;
    bool mCliente = false;
    qint64 codPub = 0;
    QString texto;
    QString md5;
};

// The work-table rows of the numbers that have a folder and are not imported yet.
QList<LinhaImportacao> LinhasEscolhidas(db::Database& db, const QList<int>& sequenciais);
// The row imported as the movement.
void MarcaLinhaImportada(db::Database& db, int sequencial, qint64 identMov);

// The movement of the publication in the folder on that date (largest Ident; 0: none).
qint64 MovimentoDaPublicacao(db::Database& db, const QString& pasta, qint64 codPub, const QString& origem, const QDate& data);
// Whether the folder already has a movement of the publication.
bool PublicacaoTemMovimento(db::Database& db, qint64 codPub, const QString& pasta);

// A stored publication: its status, whether it is not imported yet, and its folder.
int StatusDaPublicacao(db::Database& db, qint64 id);
bool PublicacaoNaoImportada(db::Database& db, qint64 id);
void PoePublicacaoNaPasta(db::Database& db, qint64 id, const QString& pasta);
// The audit row of a clone family's change.
void AuditaClones(db::Database& db, const QString& usuario, const QString& operacao, qint64 pai, const QString& ids);

// The list entries an imported publication leaves: the ignored text of
// either date, the discarded lawsuit.
void RetiraIgnoradaImportada(db::Database& db, const QDate& publicacao, const QDate& disponibilizacao, const QString& chave);
void RetiraDesprezadaImportada(db::Database& db, const QString& chave);

// The folder's row and the court of its current instance, with its code when asked (invalid when none).
struct InstanciaAtual {
    QVariant idPasta;
    QString tribunal;
    QVariant codigo;
};
InstanciaAtual InstanciaAtualDaPasta(db::Database& db, const QString& pasta, bool comCodigo);
// The provider history's entry of a publication imported (its lawsuit digits).
void MarcaHistoricoImportado(db::Database& db, qint64 codPub, const QString& digitos);

// The Data Venia batch: its movements' columns (D_Codigo with comCodigo),
// then its audit rows and the folders' last check.
QList<QVariantMap> MovimentosDataVenia(db::Database& db, const QString& descricaoLayout, const QString& observacao, bool comCodigo);
void ConcluiDataVenia(db::Database& db, const QString& usuario);

} // namespace lavrix::publications
