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
    return escolheCodigos(pedido).value_or(atual);
}

bool abreMultiSelecao(QWidget* parent, const QString& tabela, const QString& chave, const QString& exibido,
                      const db::SqlCondition& condicao, QStringList& lista)
{
    std::unique_ptr<QWidget> tela(createScreen(QStringLiteral("TfrmMultiSelecao"), parent));
    auto* dialogo = dynamic_cast<DialogoMultiSelecao*>(tela.get());
    if (!dialogo) return false;
    dialogo->configura(tabela, chave, exibido, condicao);
    dialogo->Inicia(lista);
    return true;
}

} // namespace lavrix::ui_common
