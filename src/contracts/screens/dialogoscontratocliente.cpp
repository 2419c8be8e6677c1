/*
 * Two small choice dialogs share one button row and keep their answer in a member that the caller
 * reads once the dialog has closed. OK stores the answer before accepting. With nothing chosen, OK
 * shows a message and rejects, so the dialog closes without an answer instead of staying open.
 */
#include "contracts/screens/dialogoscontratocliente.h"

#include "contracts/data/contratocliente.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// Only Cancelar is connected here; OK comes back through the reference so each dialog can attach
// its own check.
QHBoxLayout* botoesDialogo(QDialog* d, QPushButton*& ok, QPushButton*& cancelar)
{
    auto* l = new QHBoxLayout;
    l->addStretch();
    ok = new QPushButton(s("Ok"), d);
    ok->setObjectName(s("btnOk"));
    cancelar = new QPushButton(s("Cancelar"), d);
    cancelar->setObjectName(s("btnCancelar"));
    l->addWidget(ok);
    l->addWidget(cancelar);
    QObject::connect(cancelar, &QPushButton::clicked, d, &QDialog::reject);
    return l;
}

} // namespace

TfrmSelecionaAdvogado::TfrmSelecionaAdvogado(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmSelecionaAdvogado"));
    setWindowTitle(s("Selecionar advogado"));
    auto* raiz = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cbxAdvogado = new QComboBox(this);
    cbxAdvogado->setObjectName(s("cbxAdvogado"));
    for (const auto& [codigo, nome] : dados::advogadosAtivos(core::database())) cbxAdvogado->addItem(nome, codigo);
    // Filling an empty combo box selects its first item, so the selection is cleared or the OK
    // check would take that lawyer as chosen.
    cbxAdvogado->setCurrentIndex(-1);
    f->addRow(s("Advogado:"), cbxAdvogado);
    raiz->addLayout(f);
    raiz->addLayout(botoesDialogo(this, btnOk, btnCancelar));
    ui::conecta(btnOk, &QPushButton::clicked, this, [this] {
        if (cbxAdvogado->currentIndex() < 0) {
            ui::information(s("Favor selecionar um advogado."));
            reject();
            return;
        }
        m_escolhido = cbxAdvogado->currentData().toString();
        accept();
    });
}

TfrmMeioDevolucao::TfrmMeioDevolucao(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmMeioDevolucao"));
    setWindowTitle(s("Informar meio de devolução"));
    auto* raiz = new QVBoxLayout(this);
    // Radio buttons with the same parent exclude each other, so no button group is needed. Neither
    // starts checked.
    rbEmail = new QRadioButton(s("e-mail"), this);
    rbEmail->setObjectName(s("rbEmail"));
    rbVisado = new QRadioButton(s("Visado"), this);
    rbVisado->setObjectName(s("rbVisado"));
    raiz->addWidget(rbEmail);
    raiz->addWidget(rbVisado);
    raiz->addLayout(botoesDialogo(this, btnOk, btnCancelar));
    ui::conecta(btnOk, &QPushButton::clicked, this, [this] {
        if (!rbEmail->isChecked() && !rbVisado->isChecked()) {
            ui::information(s("Favor selecionar um meio."));
            reject();
            return;
        }
        // One button is known to be checked here, so "not e-mail" can only mean Visado, giving 1.
        m_escolhido = rbEmail->isChecked() ? 0 : 1;
        accept();
    });
}

} // namespace lavrix::contracts
