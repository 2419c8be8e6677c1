/*
 * Sets up the registry of decision codes on top of ClassicRegistryWindow. The configuration names
 * the table, key and query, the constructor adds the grid columns and then calls inicia, and the
 * overrides supply the save checks, the delete permission and the printed list.
 */
#include "registries/screens/tform_decisoes.h"

#include "core/access/accesscodes.h"
#include "platform/ui/prompt.h"
#include "ui_common/acesso.h"

namespace lavrix::registries {

namespace {
ClassicRegistryWindow::Config configuracaoDecisoes()
{
    ClassicRegistryWindow::Config c;
    c.objectName = QStringLiteral("TForm_Decisoes");
    c.titulo = QStringLiteral("Decisões");
    c.tabela = QStringLiteral("Rirod_decisoes");
    c.chave = {QStringLiteral("Codigo")};
    c.selecao = QStringLiteral("SELECT Codigo, Descricao, chaveSync, Descricao_Ingles FROM Rirod_decisoes");
    c.resultado = ClassicRegistryWindow::Resultado::GradeDados;
    c.pesquisa = ClassicRegistryWindow::AreaPesquisa::Nenhuma;
    c.verificaGrupo = true;
    // Stored procedure named for changing the code of an existing decision.
    c.procedimentoTroca = QStringLiteral("SP_Rirod_troca_Codigo_Decisao");
    return c;
}
} // namespace

// The columns are declared before inicia(), which starts the window with them.
TForm_Decisoes::TForm_Decisoes(QWidget* parent) : ClassicRegistryWindow(configuracaoDecisoes(), parent)
{
    coluna(QStringLiteral("Codigo"), QStringLiteral("Codigo"), 120);
    coluna(QStringLiteral("Descricao"), QStringLiteral("Descricao"), 320);
    coluna(QStringLiteral("Descricao_Ingles"), QStringLiteral("Descrição Inglês"), 260);
    inicia();
}

// Returning false refuses the save; only the first failed check is reported.
bool TForm_Decisoes::validaGravacao(db::RecordSet& rs)
{
    // The group is checked before the blanks.
    if (!verificaGrupoPai()) {
        // Takes the user back to the refused group before the save is given up.
        focoGrupoRecusado();
        return false;
    }
    // Trimming makes a code of spaces count as blank.
    if (rs.value(QStringLiteral("Codigo")).toString().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Código inválido !"));
        return false;
    }
    if (rs.value(QStringLiteral("Descricao")).toString().trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Descrição inválida !"));
        return false;
    }
    return true;
}

bool TForm_Decisoes::podeApagar() { return ui_common::acessoPermitido(QString::fromLatin1(core::access::DecisoesApagar)); }

void TForm_Decisoes::imprime()
{
    listagem(QStringLiteral("Listagem de Decisões"), QStringLiteral("RELATÓRIO DE CADASTRO DE DECISÃO"),
             {{QStringLiteral("Código"), QStringLiteral("Codigo"), 0, 35}, {QStringLiteral("Descrição"), QStringLiteral("Descricao"), 40, 140}});
}

} // namespace lavrix::registries
