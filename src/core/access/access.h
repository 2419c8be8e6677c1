#pragma once
// The access check and the small guards built on it and on the logged
// user's session values. A guard that refuses shows its own message box and
// answers so; the caller abandons its operation.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace lavrix::core {

// The granted level of a required code against an access string: the highest
// level digit of the user's pairs that meets any pair of the required code
// (0 when none does). Letters are compared exactly; levels as characters.
int nivelConcedido(const QString& required, const QString& userAccess);

// True when the logged user's access string meets the required code. With
// showMessage, a refusal shows "Nível de segurança insuficiente para acesso a
// esta função.".
bool VerificaAcesso(const QString& required, bool showMessage = true);

// The access check as the program asks it: VerificaAcesso of the logged user
// unless a test or the shell installs another. An empty code is always
// granted. (required code, show the refusal message) -> granted
using AccessCheck = std::function<bool(const QString& code, bool showMessage)>;
void setAccessCheck(AccessCheck check);
bool acessoPermitido(const QString& code, bool showMessage = true);

// Administrative tables: free unless the settings row's Bloqueia_Adm is 1,
// then only for users who pass "D7".
bool PodeAlterarDadosAdm();

// False (with a message) when the user is fixed to another business unit.
bool VerificaUnidadeUsuario(const QString& unidade);

// True (with a message) when the client exists and its status is not
// "Ativo"; false for an active or unknown client. Database errors propagate.
bool VerificaClienteInativo(const QString& cliente);
// The same check on a given connection (inside its transaction) without a
// window: the message when the client is not active, else nullopt.
std::optional<QString> RecusaClienteInativo(db::Database& db, const QString& cliente);

// The client information and restriction pop-up of the client registry.
class ClientRestrictionPopup {
public:
    virtual ~ClientRestrictionPopup() = default;
    // Shows the client's valid notes for the given areas (nine places, empty
    // texts for unused ones); shows nothing when there is none.
    virtual void abre(const QString& cliente, const QStringList& areas) = 0;
};
// Installed by the client registry; nullptr removes it.
void setClientRestrictionPopup(ClientRestrictionPopup* popup);

// The area letters (A, B, C, D, E, M, P, R, T) of an access string in their
// order, padded with empty texts to nine places.
QStringList areasDoUsuario(const QString& userAccess);

// Opens the client restriction pop-up with the logged user's areas.
void MostraRestricaoCliente(const QString& cliente);

// Users bound to one client: an edit receives the client code and is
// disabled, a button is disabled; other controls are left alone.
void travaCliente(QWidget* control);

// Users limited to their own cost sector: the sector edit receives the
// lawyer's sector and both controls are disabled.
void Limita_acesso_adv_Setor(QWidget* edit, QWidget* button);

} // namespace lavrix::core
