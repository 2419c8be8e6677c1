#pragma once
// Physical folders of a case folder and their loans: the checks of a loan,
// its store (the loan, the other volumes' loans and the folder's lent flag
// in one transaction) and the lent flag, recomputed from every open loan of
// the folder. A loan is changed only while its stored row still holds what
// was read.
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <stdexcept>

namespace lavrix::folders {

// One row of Rirod_pasta_fisica_emp.
struct Emprestimo {
    QVariant id; // ident_PFEmp; null for a new loan
    QString pasta, codigo, volume;
    QString pessoal;
    QVariant qtdVolumes; // integer, null when not given
    QDateTime retirada;  // invalid when not given
    QDateTime devolucao; // invalid while the loan is open
};

// The first check a loan fails: the field to focus and the message.
struct RecusaEmprestimo {
    QString campo;
    QString mensagem;
    bool vazia() const { return mensagem.isEmpty(); }
};
// Borrower, number of volumes and date taken, in this order, then the
// return day not before the day taken (the same day is accepted).
RecusaEmprestimo VerificaEmprestimo(const Emprestimo& e);

// The loan read for editing was changed or deleted by another user.
class EmprestimoAlterado : public std::runtime_error {
public:
    EmprestimoAlterado();
    static QString texto();
};

// The loan as stored (ident_PFEmp); a missing row gives an empty loan
// (null id).
Emprestimo LeEmprestimo(db::Database& db, const QVariant& id);

// Stores the loan: a new one (lido null) is inserted, an existing one
// updated only while its row still holds `lido` (else EmprestimoAlterado,
// nothing written). With todasPastas the same borrower, volume count and
// dates go to every physical folder of the case folder: a new loan is
// inserted for each; an edited loan changes, besides itself, only the open
// loans of the same borrower (as read) of the other physical folders. Then
// the folder's lent flag is recomputed. All in one transaction. Answers the
// key of the loan stored for the loan's own physical folder.
QVariant GravaEmprestimo(db::Database& db, const Emprestimo& e, const Emprestimo* lido, bool todasPastas);

// Sets Rirod_Pastas.emprestada from the folder's open loans (any physical
// folder); answers the new flag. An audit row "TPastas"/"Gravar" goes with
// a change.
bool RecalculaEmprestada(db::Database& db, const QString& pasta);

// Whether another physical folder of the case folder has that code and
// volume (compared as stored).
bool ExistePastaFisica(db::Database& db, const QString& pasta, const QString& codigo, const QString& volume,
                       const QVariant& excetoIdent = {});

} // namespace lavrix::folders
