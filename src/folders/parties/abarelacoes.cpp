/*
 * Fills the "Relações" page with two grids over Rirod_ProcLink and lets the user add or remove the
 * folders that the open folder depends on. The constructor prepares both record sets and registers
 * a tab branch that passes the folder code to abre, which keeps it in m_pasta and reopens both
 * lists for it. Nova and Remover take the folder from the screen and write through m_principais,
 * whose hooks ask the movement permission for m_pasta. Both then run the folder search again and
 * return to the same folder.
 */
#include "folders/parties/abarelacoes.h"

#include "core/routines/safesave.h"
#include "core/services/segurancaregistro.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

} // namespace

AbaRelacoes::AbaRelacoes(ContextoPasta& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    const db::Database db = tela.pastas().database();
    m_principais.setObjectName(s("qryProcLink"));
    m_principais.setDatabase(db);
    m_principais.setSql(s("SELECT id_proclink, Principal, Apenso FROM Rirod_ProcLink WHERE Apenso = :pasta ORDER BY Apenso"));
    // The statement that reads the rows and the table that is written are set apart; id_proclink
    // identifies the row to update or delete.
    m_principais.setUpdateTable(s("Rirod_ProcLink"), {s("id_proclink")});
    m_dependentes.setObjectName(s("qryProcLinkDependentes"));
    m_dependentes.setDatabase(db);
    // Apenso is read under the alias Dependentes, the name the second grid binds its column to.
    m_dependentes.setSql(
        s("SELECT id_proclink, Principal, Apenso AS Dependentes FROM Rirod_ProcLink WHERE Principal = :pasta "
          "ORDER BY Principal"));
    m_dependentes.setReadOnly(true);
    // A folder the user may not move neither gains nor loses links.
    const auto permissao = [this](db::RecordSet&) {
        // The hook judges m_pasta, not the row being written, so m_pasta must already be the
        // folder whose links change. Abort stops the post or the delete before it happens.
        if (!core::PodeMovimentarPasta(m_pasta, true)) throw ui::Abort();
    };
    m_principais.beforePost = permissao;
    m_principais.beforeDelete = permissao;

    if (QWidget* pagina = tela.paginaAba(s("Relações"))) {
        auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
        if (!v) v = new QVBoxLayout(pagina);
        auto* grupo1 = new QGroupBox(s("Pastas que esta depende"), pagina);
        auto* g1 = new QVBoxLayout(grupo1);
        auto* grade1 = new ui_common::Grid(grupo1);
        grade1->setObjectName(s("grdPastasDepende"));
        g1->addWidget(grade1);
        auto* botoes = new QHBoxLayout;
        auto* nova = new QPushButton(s("Nova"), grupo1);
        nova->setObjectName(s("btnNovaRelacao"));
        auto* remover = new QPushButton(s("Remover"), grupo1);
        remover->setObjectName(s("btnRemoverRelacao"));
        botoes->addWidget(nova);
        botoes->addWidget(remover);
        botoes->addStretch(1);
        g1->addLayout(botoes);
        auto* grupo2 = new QGroupBox(s("Pastas dependentes desta"), pagina);
        auto* g2 = new QVBoxLayout(grupo2);
        auto* grade2 = new ui_common::Grid(grupo2);
        grade2->setObjectName(s("grdPastasDependentes"));
        g2->addWidget(grade2);
        v->addWidget(grupo1);
        v->addWidget(grupo2);
        // Both lists are opened empty so the grids know their columns.
        abre(QString());
        ui_common::bindGrid(grade1, &m_principais, {{s("Principal"), s("Principal"), 160}});
        ui_common::bindGrid(grade2, &m_dependentes, {{s("Dependentes"), s("Dependentes"), 160}});
        ui::conecta(nova, &QPushButton::clicked, this, [this] { Nova(); });
        ui::conecta(remover, &QPushButton::clicked, this, [this] { Remover(); });
    }
    tela.registraRamoAba(s("Relações"), [this](const QString& pasta) {
        abre(pasta);
        return true;
    });
}

// An empty code still opens both lists, with an empty parameter, so they stay active and keep
// their columns. An active set is closed first so that open runs the query again with the new
// parameter.
void AbaRelacoes::abre(const QString& pasta)
{
    m_pasta = pasta;
    for (db::RecordSet* rs : {&m_principais, &m_dependentes}) {
        if (rs->isActive()) rs->close();
        rs->setParam(s("pasta"), pasta);
        rs->open();
    }
}

void AbaRelacoes::fecha() { abre(QString()); }

void AbaRelacoes::Nova()
{
    const QString pasta = m_tela.pastaAtual();
    // 1.
    if (!core::PodeMovimentarPasta(pasta, true)) return;
    // 2.
    if (!m_principais.isActive() || pasta.isEmpty()) return;
    // The lists may still hold another folder. Reopening them makes the duplicate test below and
    // the permission hook look at the folder that gets the link.
    if (m_pasta != pasta) abre(pasta);
    // 3.
    const QString cliente = m_tela.pastas().value(s("Cliente")).toString();
    const std::optional<QString> escolhida =
        ui_common::escolheCodigos({s("IniciaPasta"), QString(), false, std::nullopt, cliente, false, QString()});
    if (!escolhida || escolhida->trimmed().isEmpty()) return;
    const QString principal = escolhida->trimmed();
    // 4.
    if (principal.compare(pasta, Qt::CaseInsensitive) == 0) {
        ui::error(s("Não é possível colocar a pasta aberta como dependente dela mesma."));
        return;
    }
    // 5.
    if (m_principais.locate(s("Principal"), principal, db::RecordSet::CaseInsensitive)) return;
    // 6.
    m_principais.append();
    m_principais.setValue(s("Apenso"), pasta);
    m_principais.setValue(s("Principal"), principal);
    core::DefineChaveGravacao(m_principais, s("id_proclink"));
    if (!core::SalvaDataSet(m_principais, s("Rirod_ProcLink"))) {
        // After a failed save the appended row may still be pending; cancelling it keeps a
        // half-made link out of the list.
        if (m_principais.isEditing()) m_principais.cancel();
        return;
    }
    // A new search may leave another row current, so the folder is located again by its code.
    m_tela.PesquisaPastas();
    m_tela.pastas().locate(s("Codigo_Comp"), pasta);
}

void AbaRelacoes::Remover()
{
    const QString pasta = m_tela.pastaAtual();
    if (pasta.isEmpty()) return;
    if (!core::PodeMovimentarPasta(pasta, true)) return;
    // The confirmation comes last, so the user is asked just when the list belongs to this folder
    // and has a current link with a principal. The search below runs even when nothing was
    // deleted.
    if (m_principais.isActive() && m_pasta == pasta && !m_principais.isEmpty() &&
        !m_principais.value(s("Principal")).toString().trimmed().isEmpty() &&
        ui::confirm(s("Tem certeza que deseja apagar o Link")))
        core::ApagaDataSet(m_principais);
    m_tela.PesquisaPastas();
    m_tela.pastas().locate(s("Codigo_Comp"), pasta);
}

} // namespace lavrix::folders
