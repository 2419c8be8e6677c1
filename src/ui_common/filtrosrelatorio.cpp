#include "ui_common/filtrosrelatorio.h"

#include "core/serviceregistry.h"
#include "ui_common/screenregistry.h"

#include <QWidget>
#include <memory>

namespace lavrix::ui_common {

namespace {

bool iniciaDialogoFiltro(QWidget* tela, DonoFiltroRelatorio& dono, int idAtual, bool remover)
{
    std::unique_ptr<QWidget> posse(tela);
    auto* dialogo = dynamic_cast<DialogoFiltroRelatorio*>(tela);
    if (!dialogo) return false;
    dialogo->inicia(dono, idAtual, remover);
    return true;
}

} // namespace

QString RestauraFiltroRelatorio(DonoFiltroRelatorio& dono, int numero)
{
    return core::requireService<ui_common::RestauradorFiltroRelatorio>().restaura(dono, numero);
}

bool abreSalvarFiltro(QWidget* parent, DonoFiltroRelatorio& dono, int idAtual)
{
    return iniciaDialogoFiltro(createScreen(QStringLiteral("TfrmPesquisaRelatorio"), parent), dono, idAtual, false);
}

bool abreListaFiltros(QWidget* parent, DonoFiltroRelatorio& dono, bool remover)
{
    return iniciaDialogoFiltro(createScreen(QStringLiteral("TfrmListaPesquisa"), parent), dono, -1, remover);
}

} // namespace lavrix::ui_common
