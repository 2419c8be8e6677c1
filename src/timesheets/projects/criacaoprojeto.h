#pragma once
// The creation of a time-sheet project ("Criar &Projeto"): the name as it
// becomes the timer window's name, and the checks of the typed project.
#include "platform/db/database.h"

#include <QString>

namespace lavrix::timesheets {

// Blanks and the characters ":", "/", "\", "(", ")" and "|" removed; every
// other character stays in place.
QString LimpaNomeProjeto(const QString& nome);
// Whether a cleaned name can name a timer window: ASCII letters, digits and
// "_" only (no accents, no blanks), not empty.
bool NomeJanelaProjetoValido(const QString& nome);

struct NovoProjetoFT {
    QString cliente;
    QString conta;   // client account
    QString pasta;   // folder code
    QString setor;   // cost sector
    QString unidade; // business unit
    QString nome;    // as typed
};

// What the screen knows beside the typed values.
struct ContextoProjetoFT {
    bool pastaValida = true;      // a typed folder code exists (the picker told the user otherwise)
    bool contaComoCaso = false;   // the account is the client's "caso"
    bool contaObrigatoria = false; // the boxes marked mandatory by the component rules
    bool pastaObrigatoria = false;
    bool unidadeObrigatoria = false;
};

// Runs every check of the creation in order, each failing one shown as an
// error; true when none failed.
bool VerificaProjetoFT(db::Database& db, const NovoProjetoFT& p, const ContextoProjetoFT& c);

// The confirmation question.
QString PerguntaCriacaoProjeto(const QString& nome);

} // namespace lavrix::timesheets
