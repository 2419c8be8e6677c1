#pragma once
// The registry pickers other screens open to choose codes (TForm_entrcad's
// Iniciacli, IniciaTribunais, IniciaTipoMov ...) and the check-list dialog
// TfrmMultiSelecao, as the screens that own them install them. A caller
// asks through escolheCodigos; while no picker is installed the user is
// told the function is not available and nothing changes.
#include "platform/db/sqlcondition.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::ui_common {

struct PedidoSeletor {
    QString operacao; // "Iniciacli", "IniciaTribunais", "IniciaUF", "IniciaCapitais", "IniciaTipoMov", ...
    QString atual;    // the current text or comma list
    bool multiplo = false;
    // Values the list may offer (a profile rule); nullopt: every value.
    std::optional<QStringList> permitidos;
    // Other arguments of the operation (client code, the states of the
    // districts, legal-opinion types).
    QString argumento;
    bool pareceres = false;
    // How the accounts picker compares the client it is given ("=",
    // "LIKE" or empty: every client).
    QString comparacao;
    // A second argument of the operation (the folders' filter text or form
    // kind, a client account, a cost sector, a currency).
    QString texto;
    // Only active records where the operation offers the choice.
    bool somenteAtivos = false;
};

class Seletores {
public:
    virtual ~Seletores() = default;
    // The chosen code or comma list; the text given when cancelled.
    virtual QString escolhe(const PedidoSeletor& pedido) = 0;
};

// The picker's answer; nullopt after the not-available message when none is
// installed.
std::optional<QString> escolheCodigos(const PedidoSeletor& pedido);

// One code through the picker operation: the chosen code, or the current
// one when cancelled or when no picker is installed.
QString escolheCodigo(const QString& operacao, const QString& atual, const QString& argumento = {});

// The pickers of the fee contracts' side: a client (every client, or the
// active ones: Iniciacli / IniciaCliAtivos), a contract of a client or of
// any client (IniciaContrato / IniciaContratoAtivo, the client as the
// argument), a contract workflow rule (IniciaWorkFlowContrato, its ident) and
// a rule group (IniciaWorkFlowContratoRegras, its id). The chosen code, the
// text given when cancelled, nullopt after the not-available message.
std::optional<QString> escolheCliente(const QString& atual, bool somenteAtivos);
std::optional<QString> escolheContrato(const QString& cliente, const QString& atual, bool somenteAtivos);
std::optional<QString> escolheWorkflowContrato();
std::optional<QString> escolheRegraWorkflowContrato();

// How the check-list dialog presents itself: its title (empty: the
// dialog's own) and whether each line shows the key, " - " and the shown
// column instead of the shown column alone.
struct ApresentacaoMultiSelecao {
    QString titulo;
    bool chaveNaLinha = false;
    // Without a current selection the movement codes (Rirod_CodMov) leave
    // out those for folders only (the workflow rules ask for it).
    bool excluiSomentePastas = false;
};

// The check-list dialog over one table: key and shown column, an extra
// condition on the rows offered (alias A), and the list of chosen keys it
// fills in place (empty entries ignored).
class DialogoMultiSelecao {
public:
    virtual ~DialogoMultiSelecao() = default;
    virtual void configura(const QString& tabela, const QString& chave, const QString& exibido,
                           const db::SqlCondition& condicao) = 0;
    // Called before Inicia; a dialog that only knows its defaults may ignore it.
    virtual void apresenta(const ApresentacaoMultiSelecao& apresentacao) { (void)apresentacao; }
    virtual void Inicia(QStringList& lista) = 0;
};

// Opens TfrmMultiSelecao through the screen registry and lets it fill the
// list; false (after the not-available message) when it is not registered.
// A given title also becomes the dialog's window title.
bool abreMultiSelecao(QWidget* parent, const QString& tabela, const QString& chave, const QString& exibido,
                      const db::SqlCondition& condicao, QStringList& lista,
                      const ApresentacaoMultiSelecao& apresentacao = {});

} // namespace lavrix::ui_common
