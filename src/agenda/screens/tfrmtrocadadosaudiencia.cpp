/*
 * Edits the virtual flag and the two links of one hearing and writes them once the user has
 * confirmed twice, by button and by question. TrocaDadosAudiencia creates the dialog with the
 * current data and reports whether it ended accepted. The key (m_ident and m_pasta) is fixed at
 * construction, and the widgets hold the edited values until ConfirmarClick gathers them. A test
 * hook can drive the same dialog without its event loop.
 */
#include "agenda/screens/tfrmtrocadadosaudiencia.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::agenda {

namespace {
using ::lavrix::text::s;
std::function<void(TfrmTrocaDadosAudiencia&)> g_testeTrocadadosaudiencia;
} // namespace

TfrmTrocaDadosAudiencia::TfrmTrocaDadosAudiencia(int ident, const QString& pasta, const DadosAudiencia& dados, QWidget* parent)
    : QDialog(parent), m_ident(ident), m_pasta(pasta)
{
    setObjectName(s("frmTrocaDadosAudiencia"));
    setWindowTitle(s("Alterar dados audiência"));
    // The dialog is a local variable in TrocaDadosAudiencia, so Qt must not delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* raiz = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    DBCheckBoxAudienciaVirtual = new QCheckBox(s("Audiência Virtual"));
    DBCheckBoxAudienciaVirtual->setObjectName(s("DBCheckBoxAudienciaVirtual"));
    DBCheckBoxAudienciaVirtual->setChecked(dados.virtual_);
    DBEditLinkAudiencia1 = new QLineEdit(dados.link1);
    DBEditLinkAudiencia1->setObjectName(s("DBEditLinkAudiencia1"));
    // The limit also cuts the text already in the field: a stored link of 520 characters shows its
    // first 500, and confirming writes those back.
    DBEditLinkAudiencia1->setMaxLength(500);
    DBEditLinkAudiencia2 = new QLineEdit(dados.link2);
    DBEditLinkAudiencia2->setObjectName(s("DBEditLinkAudiencia2"));
    DBEditLinkAudiencia2->setMaxLength(500);
    form->addRow(QString(), DBCheckBoxAudienciaVirtual);
    form->addRow(s("Link para Audiência I"), DBEditLinkAudiencia1);
    form->addRow(s("Link para Audiência II"), DBEditLinkAudiencia2);
    raiz->addLayout(form);
    auto* botoes = new QHBoxLayout;
    auto* confirmar = new QPushButton(s("Confirmar"));
    confirmar->setObjectName(s("btnConfirmar"));
    auto* cancelar = new QPushButton(s("Cancelar"));
    cancelar->setObjectName(s("btnCancelar"));
    botoes->addStretch();
    botoes->addWidget(confirmar);
    botoes->addWidget(cancelar);
    raiz->addLayout(botoes);
    resize(560, 150);
    ui::conecta(confirmar, &QPushButton::clicked, this, [this] { ConfirmarClick(); });
    ui::conecta(cancelar, &QPushButton::clicked, this, [this] { reject(); });
    ui_common::AplicaRegrasTela(this);
}

// Declining the question returns with the dialog still open and the edits in place. The write
// comes before accept(), so an exception from it leaves the result unaccepted and
// TrocaDadosAudiencia does not report a change.
bool TfrmTrocaDadosAudiencia::ConfirmarClick()
{
    if (!ui::confirm(s("Confirma alterar dados da audiência?"))) return false;
    DadosAudiencia d;
    d.virtual_ = DBCheckBoxAudienciaVirtual->isChecked();
    d.link1 = DBEditLinkAudiencia1->text();
    d.link2 = DBEditLinkAudiencia2->text();
    AlteraDadosAudiencia(core::database(), m_ident, m_pasta, d, core::session().userCode);
    accept();
    return true;
}

bool TrocaDadosAudiencia(int ident, const QString& pasta, const DadosAudiencia& dados, QWidget* parent)
{
    TfrmTrocaDadosAudiencia d(ident, pasta, dados, parent);
    if (g_testeTrocadadosaudiencia) {
        // The result of a new QDialog is Rejected, so a hook that returns without a successful
        // ConfirmarClick makes the function answer false.
        g_testeTrocadadosaudiencia(d);
        return d.result() == QDialog::Accepted;
    }
    return d.exec() == QDialog::Accepted;
}

void setExibeTrocaDadosAudienciaParaTeste(std::function<void(TfrmTrocaDadosAudiencia&)> f) { g_testeTrocadadosaudiencia = std::move(f); }

} // namespace lavrix::agenda
