#pragma once
// The lawsuits per instance of a folder (Rirod_Distribuicao): the one way
// every writer stores, changes and deletes them. Each write runs in the
// writer's transaction with the folder row locked, so two users writing the
// same folder's lawsuits take turns, and keeps the invariants the rest of
// the program reads:
// - a folder with rows has exactly one current row (D_Atual = 1) and at most
//   one origin row (D_Origem = 1), also held by partial unique indexes;
// - a new row of a folder without rows is current; a row stored as current
//   (or origin) takes the mark from the folder's other rows;
// - id_pasta of a row is filled from the folder when null;
// - D_NumPrc_Sonumeros and D_Protocolo_Sonumeros hold the digits;
// - the folder record mirrors its current row (NumPrc1, UF, Comarca,
//   Instancia, Tribunal, Varas, num_varas, cod_varas, stamped with
//   DtHoraAtualizacaoReg) or has those columns emptied when none is left.
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <stdexcept>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::folders {

// A write the current-instance rule refuses; texto() is the user's message.
class RegraDistribuicao : public std::runtime_error {
public:
    explicit RegraDistribuicao(const QString& texto) : std::runtime_error(texto.toStdString()) {}
    QString texto() const { return QString::fromStdString(what()); }
};

// The messages of the rule.
QString MensagemSemAtual();          // a stored row unmarked with no other current row
QString MensagemApagaAtual();        // deleting the current row among several

// The unified process number check (NNNNNNN-DD.AAAA.J.TR.OOOO, with or
// without its dots and dash): 1 a unified number with right check digits,
// 0 a unified number with wrong ones, 2 a text not in the unified format.
int ValidaNumeracaoUnica(const QString& numero);

class ServicoDistribuicao {
public:
    explicit ServicoDistribuicao(db::Database db) : m_db(std::move(db)) {}

    // A new row with the given columns (Codigo_Comp required); answers its
    // D_Codigo. D_Codigo in the values is ignored.
    qlonglong insere(const QVariantMap& valores);
    // The given columns of a stored row of the folder.
    void altera(const QString& pasta, qlonglong codigo, const QVariantMap& valores);
    // Deletes the listed rows of the folder; refuses (RegraDistribuicao)
    // when one of them is current and the folder has other rows. Answers
    // how many were deleted.
    int apaga(const QString& pasta, const QList<qlonglong>& codigos);

    // What follows the write of a row (the lawsuit tab's record set writes
    // the row itself, without its marks), in the writer's transaction: locks
    // the folder, refuses unmarking its last current row, makes the first row
    // of a folder current, takes the current and origin marks from the other
    // rows, stores the row's marks, then id_pasta, the digits and the
    // folder's mirror. Answers whether the row is current.
    bool marca(const QString& pasta, qlonglong codigo, bool nova, bool atual, bool origem);
    // A record set over Rirod_Distribuicao: its own writes leave D_Atual and
    // D_Origem out and its afterWrite runs marca with the marks its
    // beforePost settled on. Call it after setting the record set's
    // beforePost (it wraps it).
    static void liga(db::RecordSet& rs);

    // Moves every row of the origin folder to the destination (a detail
    // transfer), both folders locked: a destination that has a current (or
    // origin) row keeps it and the moved rows give that mark up; a
    // destination without rows takes the origin's marks. Both folders'
    // mirrors follow. Answers how many rows moved.
    int transfere(const QString& origem, const QString& destino);

    // The folder's mirror of its current row (and the digits of its rows).
    void espelhaPasta(const QString& pasta);

private:
    void travaPasta(const QString& pasta);
    void conclui(const QString& pasta, qlonglong codigo);
    db::Database m_db;
};

} // namespace lavrix::folders
