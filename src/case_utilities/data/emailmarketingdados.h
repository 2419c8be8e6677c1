#pragma once
// The statements of the marketing e-mail list (Rirod_Email_Mark): the
// owner's name, the import from the registries' view, the status switch,
// the owner's delete and the harvest of a mailbox's addresses.
#include "case_utilities/rules/emailmarketing.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <functional>

namespace lavrix::case_utilities {

// The name of the user's lawyer among the active lawyers; empty when none.
QString DonoEmailMkt(db::Database& db, const QString& codigoAdvogado);

// Whether the address is in the list (exact comparison).
bool EmailMktExiste(db::Database& db, const QString& email);

struct NovoEmailMkt {
    QString email;
    QString nome;
    QString descricao;
    QString tipo;
    QString subTipo;
    QString dono;
    NomesMkt nomes;
};
void InsereEmailMkt(db::Database& db, const NovoEmailMkt& e);

// "Inserir emails do sistema": one row per distinct address of
// VW_rirod_Pega_emailMkt with the greatest non-null values, in one
// transaction. A name without a blank gets an empty first name. Answers
// how many rows were added.
int ImportaEmailsSistema(db::Database& db);

// Rows switched: each given row whose status reads "Desativado" becomes
// active (0), every other one inactive (1); one update per row.
struct StatusEmailMkt {
    int id = 0;
    bool desativado = false;
};
void AlternaStatusEmailMkt(db::Database& db, const QList<StatusEmailMkt>& linhas);

// Deletes every row of that owner; answers how many.
int ApagaEmailsDoDono(db::Database& db, const QString& dono);

struct ResultadoColheitaMkt {
    int processados = 0;
    int novos = 0;
};
// The harvest of a mailbox's messages: each address offered that holds an
// "@" and is not in the list yet is saved at once with type "ContatosP",
// the owner and the derived names. progresso(i) after each message.
ResultadoColheitaMkt ColheEmailsMkt(db::Database& db, const QList<mail::CabecalhoCorreio>& mensagens, ModoColheita modo,
                                    bool incluiDe, const QString& dono, const std::function<void(int)>& progresso = {});

} // namespace lavrix::case_utilities
