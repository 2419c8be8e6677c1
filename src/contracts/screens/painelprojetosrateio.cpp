/*
 * Keeps the list of apportionment projects and the status check list used in value mode. The
 * database is the source: adding or deleting a project writes there first, then abreProjetos()
 * reloads both m_projetos and the visible list, so the two stay in step. The selected row supplies
 * the project id to the delete action and to outside callers, with -1 for no selection.
 */
#include "contracts/screens/painelprojetosrateio.h"

#include "contracts/rules/rateiogeral.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

QPushButton* botaoProjetoRateio(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

} // namespace

PainelProjetosRateio::PainelProjetosRateio(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("pnlProjetos"));
    edtDescricaoProjeto = new QLineEdit(this);
    edtDescricaoProjeto->setObjectName(s("edtDescricaoProjeto"));
    edtDescricaoProjeto->setMaxLength(100);
    btnNovoProjeto = botaoProjetoRateio(this, "btnNovoProjeto", s("Novo Projeto"));
    lstProjetos = new QListWidget(this);
    lstProjetos->setObjectName(s("lstProjetos"));
    btnExcluirProjeto = botaoProjetoRateio(this, "btnExcluirProjeto", s("Excluir Projeto"));
    btnDesvincularCPR = botaoProjetoRateio(this, "btnDesvincularCPR", s("Desvincular CPR"));
    chkSoProjeto = new QCheckBox(s("Buscar apenas CPR's do projeto selecionado"), this);
    chkSoProjeto->setObjectName(s("chkSoProjeto"));
    clbStatus = new QListWidget(this);
    clbStatus->setObjectName(s("clbStatus"));
    // statusMarcados() returns row numbers, so the order here is part of the meaning: ticking
    // "Baixado" and "Cancelado" gives 4 and 5. The texts hold accented letters, hence the UTF-8
    // conversion.
    for (const char* t : {"Aguard. Departamento", "Aguard. Diretoria", "Liberado p/ Baixa", "Baixado Parcialmente", "Baixado",
                          "Cancelado", "Não Aprovado", "Aguardando Câmbio"}) {
        auto* i = new QListWidgetItem(QString::fromUtf8(t), clbStatus);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        // An item shows no check box until it has a check state, so the flag alone is not enough.
        i->setCheckState(Qt::Unchecked);
    }

    // Both lists keep room for a few rows: the group shares its column.
    lstProjetos->setMinimumHeight(70);
    clbStatus->setMinimumHeight(110);
    auto* g = new QGridLayout(this);
    g->addWidget(edtDescricaoProjeto, 0, 0);
    g->addWidget(btnNovoProjeto, 0, 1);
    g->addWidget(lstProjetos, 1, 0, 3, 1);
    g->addWidget(btnExcluirProjeto, 1, 1);
    g->addWidget(btnDesvincularCPR, 2, 1);
    g->addWidget(chkSoProjeto, 4, 0, 1, 2);
    g->addWidget(new QLabel(s("Status"), this), 5, 0, 1, 2);
    g->addWidget(clbStatus, 6, 0, 1, 2);

    ui::conecta(btnNovoProjeto, &QPushButton::clicked, this, [this] { NovoProjeto(); });
    ui::conecta(btnExcluirProjeto, &QPushButton::clicked, this, [this] { ExcluirProjeto(); });
    // Must follow the creation of lstProjetos, which the reload reads and clears.
    abreProjetos();
}

void PainelProjetosRateio::abreProjetos()
{
    // Taken before clear(), which drops the selection. The row with the same id is selected again
    // after the refill; if that project is gone, nothing is selected.
    const int atual = projeto();
    db::Database db = core::database();
    m_projetos = projetosCPR(db);
    lstProjetos->clear();
    for (const ProjetoCPR& p : m_projetos) {
        auto* i = new QListWidgetItem(p.descricao, lstProjetos);
        i->setData(Qt::UserRole, p.id);
        if (p.id == atual) lstProjetos->setCurrentItem(i);
    }
}

// Checks the selection too, because a list can have a current row that is not selected, for
// example after Ctrl+click clears it.
int PainelProjetosRateio::projeto() const
{
    const QListWidgetItem* i = lstProjetos->currentItem();
    return i && i->isSelected() ? i->data(Qt::UserRole).toInt() : -1;
}

// Searches the loaded copy and not the database; an unknown id gives an empty text.
QString PainelProjetosRateio::descricaoProjeto(int id) const
{
    for (const ProjetoCPR& p : m_projetos)
        if (p.id == id) return p.descricao;
    return {};
}

bool PainelProjetosRateio::soProjeto() const { return chkSoProjeto->isChecked(); }

QList<int> PainelProjetosRateio::statusMarcados() const
{
    QList<int> l;
    for (int i = 0; i < clbStatus->count(); ++i)
        if (clbStatus->item(i)->checkState() == Qt::Checked) l << i;
    return l;
}

// Trims first, so a description of spaces is refused. The reload keeps the earlier selection and
// does not move to the new project.
void PainelProjetosRateio::NovoProjeto()
{
    const QString descricao = edtDescricaoProjeto->text().trimmed();
    if (descricao.isEmpty()) {
        ui::warning(s("Não foi informada uma descrição para o projeto."));
        return;
    }
    db::Database db = core::database();
    insereProjetoCPR(db, descricao);
    abreProjetos();
    ui::information(s("Projeto inserido com sucesso!"));
}

void PainelProjetosRateio::ExcluirProjeto()
{
    const int id = projeto();
    if (id < 0) {
        ui::warning(s("Não foi selecionado um projeto a ser excluído."));
        return;
    }
    if (!ui::confirm(s("Confirma exclusão do projeto ") + descricaoProjeto(id) + s("?"))) return;
    db::Database db = core::database();
    ExcluiProjetoCPR(db, id);
    abreProjetos();
    // Sent after the reload, so a listener that calls projeto() gets -1 and not the deleted id.
    emit projetosMudaram();
    ui::information(s("Projeto excluído!"));
}

} // namespace lavrix::contracts
