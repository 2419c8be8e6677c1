/*
 * Asks for a filter name and stores the owner's current filter under it. inicia keeps a pointer to
 * the owner through prepara and then runs the dialog modally; btnOkClick collects the owner's
 * controls and direct filters at that moment and passes them to GravaFiltro. A refusal leaves the
 * dialog open for another try, and after a success the owner's family decides what follows before
 * the dialog closes.
 */
#include "reports/screens/tfrmpesquisarelatorio.h"

#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "reports/screens/controlesfiltro.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/telas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::reports {

using ::lavrix::text::s;

TfrmPesquisaRelatorio::TfrmPesquisaRelatorio(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmPesquisaRelatorio"));
    setWindowTitle(s("Salvar filtro"));
    setWindowFlag(Qt::Tool);
    resize(330, 110);
    auto* raiz = new QVBoxLayout(this);
    auto* rotulo = new QLabel(s("Nome do Filtro:"), this);
    rotulo->setObjectName(s("Label1"));
    raiz->addWidget(rotulo);
    edtPesquisa = new QLineEdit(this);
    edtPesquisa->setObjectName(s("edtPesquisa"));
    edtPesquisa->setMaxLength(200);
    rotulo->setBuddy(edtPesquisa);
    raiz->addWidget(edtPesquisa);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnOk = new QPushButton(s("&Ok"), this);
    btnOk->setObjectName(s("btnOk"));
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(s("&Cancelar"), this);
    btnCancelar->setObjectName(s("btnCancelar"));
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    raiz->addLayout(botoes);
    ui::conecta(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
}

// The owner is kept as a plain pointer and has to outlive the dialog. An id of 0 counts as a real
// filter here, since just negative ids mean none.
void TfrmPesquisaRelatorio::prepara(ui_common::DonoFiltroRelatorio& dono, int idAtual)
{
    m_dono = &dono;
    m_idAtual = idAtual;
    if (dono.familiaFiltro() == core::FamiliaFiltro::Estatistica && idAtual >= 0)
        edtPesquisa->setText(NomeFiltro(core::database(), dono.familiaFiltro(), idAtual));
}

int TfrmPesquisaRelatorio::inicia(ui_common::DonoFiltroRelatorio& dono, int idAtual, bool)
{
    prepara(dono, idAtual);
    ui_common::DesabilitaMinimizar(this);
    ui_common::centralizaNaTela(this);
    return exec();
}

void TfrmPesquisaRelatorio::btnOkClick()
{
    // Without an earlier prepara there is no owner to read from, so the click does nothing.
    if (!m_dono) return;
    const core::FamiliaFiltro familia = m_dono->familiaFiltro();
    const GravacaoFiltro g = GravaFiltro(core::database(), familia, edtPesquisa->text(), m_idAtual,
                                         ColetaControlesFiltro(*m_dono), m_dono->filtrosDiretos());
    // The typed name stays in the field, so the user can correct it after reading the reason.
    if (!g.gravou) {
        ui::information(g.recusa);
        edtPesquisa->setFocus();
        return;
    }
    // The grid layout is saved after the filter because its key needs the number returned by
    // GravaFiltro: user "7" and filter 42 give "7_42".
    if (familia == core::FamiliaFiltro::Estatistica)
        if (ui_common::Grid* grade = m_dono->gradeFiltro())
            ui_common::GravaLayoutGrid(m_dono->telaFiltros(), grade, core::session().userCode + s("_") + QString::number(g.numero));
    ui::information(s("Filtro salvo."));
    // These two families reload their filter list and then apply the filter just saved, so the
    // owner shows it as the one in use.
    if (familia == core::FamiliaFiltro::Variante || familia == core::FamiliaFiltro::Financeiro) {
        m_dono->atualizaListaFiltros();
        m_dono->Busca(g.numero);
    }
    accept();
}

} // namespace lavrix::reports
