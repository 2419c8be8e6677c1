/*
 * Shows two lists of contract numbers for the open contract and lets the user add or remove links
 * in the first one. abre stores the number and carrega fills both grids from the database; the
 * button handlers write a link through AdicionaContratoApenso or ExcluirContratoApenso and then
 * call carrega again. m_contrato ties it together: while it is empty, before abre or after fecha,
 * both buttons do nothing.
 */
#include "contracts/screens/abarelacaocontratos.h"

#include "contracts/data/partescontrato.h"
#include "contracts/screens/controles.h"
#include "contracts/screens/tform_contratos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

void preencheRelacao(QTableWidget* t, const QStringList& numeros)
{
    // setItem replaces and deletes the item a cell held before, so a grid can be filled again
    // without being cleared first.
    t->setRowCount(int(numeros.size()));
    for (int r = 0; r < numeros.size(); ++r) t->setItem(r, 0, new QTableWidgetItem(numeros[r]));
    // An empty list sets the current row to -1, which is what the "Remover" handler tests before
    // it reads an item; otherwise the first row becomes current.
    t->setCurrentCell(numeros.isEmpty() ? -1 : 0, 0);
}

} // namespace

AbaRelacaoContratos::AbaRelacaoContratos(TForm_Contratos& tela) : m_tela(tela)
{
    gridApensos = tabelaLinhas("gridApensoContrato", {s("Principal")});
    gridDependentes = tabelaLinhas("gridDependentesContrato", {s("Dependentes")});
    auto* novo = nomeado(new QPushButton(s("Novo")), "Btn_Apenso_Contrato");
    auto* remover = nomeado(new QPushButton(s("Remover")), "Btn_Exclui_Apenso_Contrato");
    auto* depende = new QGroupBox(s("Contratos que este depende"));
    auto* ld = new QVBoxLayout(depende);
    ld->addWidget(gridApensos, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(novo);
    botoes->addWidget(remover);
    botoes->addStretch();
    ld->addLayout(botoes);
    auto* dependentes = new QGroupBox(s("Contratos dependentes deste"));
    auto* lp = new QVBoxLayout(dependentes);
    lp->addWidget(gridDependentes, 1);
    auto* l = new QHBoxLayout(this);
    l->addWidget(depende);
    l->addWidget(dependentes);
    ui::conecta(novo, &QPushButton::clicked, this, [this] { Btn_Apenso_ContratoClick(); });
    ui::conecta(remover, &QPushButton::clicked, this, [this] { Btn_Exclui_Apenso_ContratoClick(); });
}

QString AbaRelacaoContratos::titulo() const { return s("Relação de Contratos"); }

void AbaRelacaoContratos::abre(const QString& numero)
{
    // carrega queries by m_contrato, so the number must be stored first.
    m_contrato = numero;
    carrega();
}

void AbaRelacaoContratos::fecha()
{
    m_contrato.clear();
    preencheRelacao(gridApensos, {});
    preencheRelacao(gridDependentes, {});
}

void AbaRelacaoContratos::carrega()
{
    preencheRelacao(gridApensos, dados::contratosQueDepende(core::database(), m_contrato));
    preencheRelacao(gridDependentes, dados::contratosDependentes(core::database(), m_contrato));
}

bool AbaRelacaoContratos::AdicionaContratoApenso(const QString& principal, const QString& apenso)
{
    // Only database errors become a message and false; any other exception passes on to the
    // caller.
    try {
        dados::adicionaContratoApenso(core::database(), principal, apenso);
        return true;
    } catch (const db::DbError&) {
        ui::error(s("Erro ao incluir relacionamento de contrato !"));
        return false;
    }
}

bool AbaRelacaoContratos::ExcluirContratoApenso(const QString& principal, const QString& apenso)
{
    try {
        dados::excluiContratoApenso(core::database(), principal, apenso);
        return true;
    } catch (const db::DbError&) {
        ui::error(s("Erro ao excluir relacionamento de contrato !"));
        return false;
    }
}

void AbaRelacaoContratos::Btn_Apenso_ContratoClick()
{
    if (m_contrato.isEmpty()) return;
    const bool soAtivos = core::datamGer().LeParametroLogico(s("IniciaContrato"));
    // The choice is offered for the client of the contract on the screen, and the logical
    // parameter read above decides the last argument. An empty result means nothing was chosen,
    // and the handler ends without reloading.
    const auto escolhido = ui_common::escolheContrato(m_tela.contratoAtual().cliente, QString(), soAtivos);
    if (!escolhido) return;
    // Trimmed before the comparison, so that " 123 " still counts as the contract 123 and is
    // refused as a link to itself.
    const QString numero = escolhido->trimmed();
    if (numero == m_contrato) {
        ui::warning(s("Não é possível realacionar o mesmo contrato !"));
        return;
    }
    if (!numero.isEmpty()) AdicionaContratoApenso(m_contrato, numero);
    // Reloads whether or not the link was written, so the grids show what the database holds.
    carrega();
}

void AbaRelacaoContratos::Btn_Exclui_Apenso_ContratoClick()
{
    const int r = gridApensos->currentRow();
    if (m_contrato.isEmpty() || r < 0) return;
    if (!ui::confirm(s("Deseja excluir o registro selecionado ?"), s("Relação"), ui::PromptKind::Warning)) return;
    // The grid's only column holds the contract number, so the cell text itself serves as the key
    // of the link to remove.
    ExcluirContratoApenso(m_contrato, gridApensos->item(r, 0)->text());
    carrega();
}

} // namespace lavrix::contracts
