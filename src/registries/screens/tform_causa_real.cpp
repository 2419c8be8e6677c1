/*
 * Configures CauseRegistryWindow for the real causes and adds the delete guard and the printed
 * list.
 */
#include "registries/screens/tform_causa_real.h"

#include "core/session.h"
#include "registries/rules/causas_regras.h"

namespace lavrix::registries {

namespace {

// These names reach the base class through its constructor; valor(m_nomes.campoId) in the delete
// guard therefore reads Id_Causa_Real.
CauseRegistryWindow::Nomes nomesCausaReal()
{
    CauseRegistryWindow::Nomes n;
    n.objectName = QStringLiteral("TForm_Causa_Real");
    n.titulo = QStringLiteral("Cadastro de Causa Real - Módulo em construção");
    n.tabela = QStringLiteral("Rirod_Causa_Real");
    n.campoId = QStringLiteral("Id_Causa_Real");
    n.campoCodigo = QStringLiteral("Cod_Causa_Real");
    n.abaDados = QStringLiteral("Causa Real");
    n.rotuloOrdemCodigo = QStringLiteral("Codigo");
    n.rotuloOrdemDescricao = QStringLiteral("Descrição");
    n.rotuloDescricao = QStringLiteral("Descricao");
    n.tituloCodigoArvore = QStringLiteral("Código");
    return n;
}

} // namespace

TForm_Causa_Real::TForm_Causa_Real(QWidget* parent) : CauseRegistryWindow(nomesCausaReal(), parent)
{
    // With no extra tabs to build, inicia() can run at once; anything added to this window later
    // belongs before it.
    inicia();
}

// The text comes straight from the rule function, which receives the current row's id.
QString TForm_Causa_Real::guardaExclusao() { return ValidaExclusaoCausaReal(core::database(), valor(m_nomes.campoId)); }

void TForm_Causa_Real::imprime()
{
    listagem(QStringLiteral("Listagem de Causas Reais"), QStringLiteral("RELATÓRIO DE CADASTRO DE CAUSA REAL"),
             {{QStringLiteral("Código"), QStringLiteral("Cod_Causa_Real"), 0, 35, false, {}},
              {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 37, 125, false, {}},
              {QStringLiteral("Status"), QStringLiteral("Status_Ext"), 165, 20, false, {}}});
}

} // namespace lavrix::registries
