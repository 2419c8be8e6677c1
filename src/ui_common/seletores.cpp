/*
 * Turns each request for a code into a PedidoSeletor and passes it to the Seletores service
 * installed at that moment. The named functions only choose the operation text and go through pede
 * to escolheCodigos, the one place that looks the service up. The check-list dialog takes another
 * path: it is created by class name through the screen registry and driven through its interface.
 */
#include "ui_common/seletores.h"

#include "core/serviceregistry.h"
#include "platform/ui/prompt.h"
#include "ui_common/screenregistry.h"

#include <QWidget>
#include <memory>

namespace lavrix::ui_common {

std::optional<QString> escolheCodigos(const PedidoSeletor& pedido)
{
    Seletores* s = core::service<Seletores>();
    if (!s) {
        ui::information(core::notAvailableMessage());
        return std::nullopt;
    }
    return s->escolhe(pedido);
}

QString escolheCodigo(const QString& operacao, const QString& atual, const QString& argumento)
{
    PedidoSeletor pedido;
    pedido.operacao = operacao;
    pedido.atual = atual;
    pedido.argumento = argumento;
    // A missing picker falls back to the current code, so the caller cannot tell it from a
    // cancelled choice.
    return escolheCodigos(pedido).value_or(atual);
}

namespace {

// Unlike escolheCodigo, this keeps nullopt, so callers can tell a missing picker from a cancelled
// one.
std::optional<QString> pede(const char* operacao, const QString& atual, const QString& argumento = {})
{
    PedidoSeletor pedido;
    pedido.operacao = QString::fromLatin1(operacao);
    pedido.atual = atual;
    pedido.argumento = argumento;
    return escolheCodigos(pedido);
}

} // namespace

std::optional<QString> escolheCliente(const QString& atual, bool somenteAtivos)
{
    return pede(somenteAtivos ? "IniciaCliAtivos" : "Iniciacli", atual);
}

std::optional<QString> escolheContrato(const QString& cliente, const QString& atual, bool somenteAtivos)
{
    // The client travels as the argument: client "12", current "7" and active only give operation
    // "IniciaContratoAtivo", atual "7", argumento "12".
    return pede(somenteAtivos ? "IniciaContratoAtivo" : "IniciaContrato", atual, cliente);
}

std::optional<QString> escolheWorkflowContrato() { return pede("IniciaWorkFlowContrato", QString()); }

std::optional<QString> escolheRegraWorkflowContrato() { return pede("IniciaWorkFlowContratoRegras", QString()); }

bool abreMultiSelecao(QWidget* parent, const QString& tabela, const QString& chave, const QString& exibido,
                      const db::SqlCondition& condicao, QStringList& lista,
                      const ApresentacaoMultiSelecao& apresentacao)
{
    // The pointer frees the dialog on return even though it has a Qt parent, so Inicia must have
    // finished filling the list by the time it returns.
    std::unique_ptr<QWidget> tela(createScreen(QStringLiteral("TfrmMultiSelecao"), parent));
    auto* dialogo = dynamic_cast<DialogoMultiSelecao*>(tela.get());
    // A null screen and one without the interface both end here, with the list untouched.
    if (!dialogo) return false;
    // The table and condition are set before the presentation, and both before Inicia, which does
    // the choosing.
    dialogo->configura(tabela, chave, exibido, condicao);
    if (!apresentacao.titulo.isEmpty()) tela->setWindowTitle(apresentacao.titulo);
    dialogo->apresenta(apresentacao);
    dialogo->Inicia(lista);
    return true;
}

} // namespace lavrix::ui_common
