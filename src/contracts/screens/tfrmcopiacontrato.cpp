#include "contracts/screens/tfrmcopiacontrato.h"

#include "contracts/rules/copiacontrato.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

QPushButton* botaoCopia(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(s(nome));
    return b;
}

QWidget* linhaComBotoes(QWidget* pai, QLineEdit* edit, std::initializer_list<QPushButton*> botoes)
{
    auto* w = new QWidget(pai);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(edit, 1);
    for (QPushButton* b : botoes) l->addWidget(b);
    return w;
}

} // namespace

TfrmCopiaContrato::TfrmCopiaContrato(QWidget* parent) : QDialog(parent)
{
    setObjectName(s("frmCopiaContrato"));
    setWindowTitle(s("Cópia de Contrato"));
    auto* raiz = new QVBoxLayout(this);
    auto* origem = new QFormLayout;
    edtContratoOriginal = new QLineEdit(this);
    edtContratoOriginal->setObjectName(s("edtContratoOriginal"));
    edtContratoOriginal->setMaxLength(30);
    btnProcuraContrato = botaoCopia(this, "btnProcuraContrato", s("..."));
    btnProcuraContrato->setToolTip(s("Procura no Arquivo"));
    origem->addRow(s("Contrato original:"), linhaComBotoes(this, edtContratoOriginal, {btnProcuraContrato}));
    raiz->addLayout(origem);

    auto* grupo = new QGroupBox(s("Dados do novo contrato"), this);
    auto* novo = new QFormLayout(grupo);
    edtNumero = new QLineEdit(grupo);
    edtNumero->setObjectName(s("edtNumero"));
    edtNumero->setMaxLength(30);
    novo->addRow(s("Número:"), edtNumero);
    edtCliente = new QLineEdit(grupo);
    edtCliente->setObjectName(s("edtCliente"));
    edtCliente->setMaxLength(14);
    btnCliente = botaoCopia(grupo, "btnCliente", s("Cliente"));
    btnFornecedor = botaoCopia(grupo, "btnFornecedor", s("Fornecedor"));
    novo->addRow(s("Cliente/Fornec (CPF/CNPJ)"), linhaComBotoes(grupo, edtCliente, {btnCliente, btnFornecedor}));
    chkDocumentos = new QCheckBox(s("Copiar os Documentos do contrato original"), grupo);
    chkDocumentos->setObjectName(s("chkDocumentos"));
    novo->addRow(chkDocumentos);
    raiz->addWidget(grupo);

    btnCopiar = botaoCopia(this, "btnCopiar", s("Copiar"));
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnCopiar);
    raiz->addLayout(rodape);

    ui::conecta(btnProcuraContrato, &QPushButton::clicked, this, [this] {
        edtContratoOriginal->setText(ui_common::escolheCodigo(s("IniciaContrato"), edtContratoOriginal->text()));
    });
    ui::conecta(btnCliente, &QPushButton::clicked, this,
                [this] { edtCliente->setText(ui_common::escolheCodigo(s("Iniciacli"), edtCliente->text())); });
    ui::conecta(btnFornecedor, &QPushButton::clicked, this,
                [this] { edtCliente->setText(ui_common::escolheCodigo(s("Iniciafor"), edtCliente->text())); });
    ui::conecta(btnCopiar, &QPushButton::clicked, this, [this] { btnCopiarClick(); });
}

void TfrmCopiaContrato::btnCopiarClick()
{
    const PedidoCopiaContrato pedido{edtCliente->text(), edtNumero->text(), edtContratoOriginal->text(),
                                     chkDocumentos->isChecked()};
    const ResultadoCopiaContrato r = copiaContrato(core::database(), pedido);
    ui::information(mensagemCopiaContrato(r, pedido));
    switch (r) {
    case ResultadoCopiaContrato::FaltaOrigem:
    case ResultadoCopiaContrato::OrigemNaoEncontrada: edtContratoOriginal->setFocus(); break;
    case ResultadoCopiaContrato::FaltaNumero:
    case ResultadoCopiaContrato::NumeroExistente: edtNumero->setFocus(); break;
    case ResultadoCopiaContrato::FaltaCliente: edtCliente->setFocus(); break;
    default: break;
    }
}

} // namespace lavrix::contracts
