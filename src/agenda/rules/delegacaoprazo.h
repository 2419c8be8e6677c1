#pragma once
// Delegating a deadline to another lawyer or a service order to a
// correspondent: the refusals in their order, the write (responsible
// lawyer, unread, SubStatus 30, history line, correspondent history and
// audit row in one transaction) and the copy for the old lawyer.
#include "agenda/rules/gravacaoprazo.h"
#include "platform/db/database.h"

#include "platform/money/currency.h"

#include <QList>
#include <QString>

namespace lavrix::agenda {

struct OpcoesDelegacao {
    QString instalacao;
    UsuarioPrazo usuario;
    // A refusal shows its message and answers false instead of abandoning
    // the caller's operation (the bulk dialog).
    bool continua = false;
    // Copy of the deadline for its old responsible lawyer after the delegation.
    bool copia = false;
};

// Delegates one deadline (exact number). Refusals go to the prompt service
// and then abandon (ui::Abort) or, with continua, answer false. A blank
// target abandons silently.
bool DelegaPrazo(db::Database& db, int ident, const QString& alvo, const OpcoesDelegacao& opcoes);

// The refusal the delegation's access checks give the user for this
// deadline (responsible lawyer, sector, another user's deadline, the
// back-office sub-status); empty when the user may hand it over.
QString RecusaPermissaoDelegacao(db::Database& db, int ident, const OpcoesDelegacao& opcoes);

// The bulk dialog's variant: no copy, keep-going as given, audit file
// "TAgendaMultiSelecao".
bool DelegaPrazoLote(db::Database& db, int ident, const QString& alvo, bool continua, const OpcoesDelegacao& opcoes);

// A row of the correspondent list of a service order.
struct CorrespondenteLista {
    QString codigo, nome, cidade, uf, comarca, email;
    Currency valor;
};
enum class OrdemCorrespondentes { Alfabetica, MenorPreco };
// The active correspondents offered for delegation: with a movement code,
// those pricing that service in the folder's district and state (or without
// them), each with his price; without one, every active correspondent with
// "UF" as state and no price. By name, or by price then name. The
// delegation offers only correspondents visible for delegation
// (VisualizarDelegaAgenda); the service-order dialog every active one.
QList<CorrespondenteLista> ListaCorrespondentes(db::Database& db, const QString& codMov, const QString& uf,
                                                const QString& comarca, OrdemCorrespondentes ordem,
                                                bool somenteDelegaveis = true);
// The row text: city, " - " + state when there is one, "(" + price + ")"
// when positive and mostraPreco.
QString TextoCorrespondente(const CorrespondenteLista& c, bool mostraPreco);

} // namespace lavrix::agenda
