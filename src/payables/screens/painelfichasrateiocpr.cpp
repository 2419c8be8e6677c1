/*
 * Lists the time sheets tied to one payable or receivable in a read-only grid, and remembers the
 * record and project last given so the list can be read again on its own. A refresh stores both
 * ids, rewrites the project label and picks a view; a click on the check box picks a view for the
 * same stored ids. Both paths end in one read into the dataset the grid is bound to, and opening a
 * sheet starts from that dataset's current row.
 */
#include "payables/screens/painelfichasrateiocpr.h"

#include "core/session.h"
#include "payables/screens/painelvinculosbaixa.h"
#include "payables/screens/telaitemmenu.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/telaslancamentopasta.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

PainelFichasRateioCPR::PainelFichasRateioCPR(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("tabRateioFT"));
    qFichas.setReadOnly(true);
    auto* v = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    lblProjeto = new QLabel(s("Projeto: "), this);
    lblProjeto->setObjectName(s("lblProjeto"));
    cbMostraFTProj = new QCheckBox(s("Exibe todas as fichas tempo desse projeto"), this);
    cbMostraFTProj->setObjectName(s("cbMostraFTProj"));
    topo->addWidget(lblProjeto, 1);
    topo->addWidget(cbMostraFTProj);
    v->addLayout(topo);
    gridRatFT = new ui_common::Grid(this);
    gridRatFT->setObjectName(s("gridRatFT"));
    ui_common::bindGrid(gridRatFT, &qFichas,
                        {{s("Numero"), s("Número"), 70},
                         {s("Data"), s("Data"), 80},
                         {s("Tempo"), s("Horas Cobráveis"), 80},
                         {s("Advogado"), s("Cód. Advogado"), 80},
                         {s("NomeAdv"), s("Advogado"), 160},
                         {s("Tipo"), s("Cód. Tipo Serviço"), 80},
                         {s("DescTipo"), s("Tipo Serviço"), 140},
                         {s("Cliente"), s("Cliente"), 100},
                         {s("NomeCli"), s("Nome do Cliente"), 160},
                         {s("ValorT"), s("Valor"), 80},
                         {s("Setor"), s("Setor"), 60},
                         {s("NomeSetor"), s("Nome do Setor"), 120},
                         {s("Unidade"), s("Unidade"), 60},
                         {s("NomeUnd"), s("Nome da Unidade"), 120},
                         {s("Cpr_Ident_Fixa"), s("Id CPR"), 60}});
    // The text handed over by the cell button is ignored; abreFicha takes the number from the
    // current row of qFichas.
    gridRatFT->view()->setItemDelegate(new PintorBotoesGrade(gridRatFT, {s("Numero")}, [this](const QString&) { abreFicha(); }));
    v->addWidget(gridRatFT, 1);
    // clicked reports user action only, so setting the box from code would not read the list
    // again.
    ui::conecta(cbMostraFTProj, &QCheckBox::clicked, this, [this] { cbMostraFTProjClick(); });
}

PainelFichasRateioCPR::~PainelFichasRateioCPR() = default;

void PainelFichasRateioCPR::le(VisaoFichasRateio visao)
{
    // The query is built from the stored ids, so m_cpr and m_projeto must be set before this call.
    AbreConsultaBaixas(qFichas, ConsultaFichasRateioCPR(visao, m_cpr, m_projeto));
}

bool PainelFichasRateioCPR::atualiza(int cprIdent, int idProjeto)
{
    m_cpr = cprIdent;
    m_projeto = idProjeto;
    db::Database db = core::database();
    lblProjeto->setText(s("Projeto: ") + DescricaoProjetoCPR(db, idProjeto));
    // A ticked box counts only with a project: with idProjeto 0 the view is Fixadas either way.
    le(cbMostraFTProj->isChecked() && idProjeto > 0 ? VisaoFichasRateio::Projeto : VisaoFichasRateio::Fixadas);
    // Project 12 without rows still answers true, which keeps the check box within reach; project
    // 0 needs rows.
    return !qFichas.isEmpty() || idProjeto > 0;
}

void PainelFichasRateioCPR::cbMostraFTProjClick()
{
    if (m_projeto <= 0) return;
    // Unticking reads FixadasEFaturadas, while a refresh with the box clear reads Fixadas, so the
    // two lists can differ.
    le(cbMostraFTProj->isChecked() ? VisaoFichasRateio::Projeto : VisaoFichasRateio::FixadasEFaturadas);
}

void PainelFichasRateioCPR::abreFicha()
{
    if (!qFichas.isActive() || qFichas.isEmpty() || qFichas.value(s("Numero")).isNull()) return;
    // Captured by value, so the lambda does not depend on the dataset's row.
    const int numero = qFichas.value(s("Numero")).toInt();
    abreTelaDoItem<ui_common::TelaFichaPasta>("FichasTempo1", "TForm_ficha",
                                              "Por favor, encerre a operação com a tela de Fichas Tempo e tente novamente.",
                                              [numero](ui_common::TelaFichaPasta& t) { t.ProcuraFicha(numero); });
}

} // namespace lavrix::payables
