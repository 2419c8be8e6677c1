#include "registries/screens/painelcontrolecliente.h"

#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "registries/screens/coderegistryscreen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lavrix::registries {

PainelControleCliente::PainelControleCliente(db::RecordSet* cliente, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsControle"));
    auto* g = new QGridLayout(this);
    lblStatusCliente = new QLabel(QStringLiteral("Status do cliente"), this);
    lblStatusCliente->setObjectName(QStringLiteral("lblStatusCliente"));
    cbStatus = new QComboBox(this);
    cbStatus->setObjectName(QStringLiteral("cbStatus"));
    cbStatus->addItems({QStringLiteral("Ativo"), QStringLiteral("Bloqueado"), QStringLiteral("Inativo"), QStringLiteral("Fechado"),
                        QStringLiteral("Especial"), QStringLiteral("Prospect"), QStringLiteral("Suspect")});
    db::bindComboBox(cbStatus, cliente, QStringLiteral("Status"));
    lblStatusCliente->setBuddy(cbStatus);
    g->addWidget(lblStatusCliente, 0, 0);
    g->addWidget(cbStatus, 0, 1);
    valorRotulado(g, this, cliente, QStringLiteral("lblCadPor"), QStringLiteral("Cadastrado por"), QStringLiteral("Cad_por"), 1);
    valorRotulado(g, this, cliente, QStringLiteral("lblDtCad"), QStringLiteral("Data de Cadastro"), QStringLiteral("Dt_cad"), 2);
    g->setRowStretch(4, 1);
    g->setColumnStretch(2, 1);
}

PainelEmailCliente::PainelEmailCliente(db::RecordSet* cliente, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tbsEmail"));
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    campoRotulado(g, this, cliente, QStringLiteral("edtEmailNfse"), QStringLiteral("E-mail da NFS-e"), QStringLiteral("email_nfse"), 0, 0);
    l->addLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Texto 1 do e-mail"), this));
    auto* t1 = new QPlainTextEdit(this);
    t1->setObjectName(QStringLiteral("memTextoEMail1"));
    db::bindMemo(t1, cliente, QStringLiteral("TextoEMail1"));
    l->addWidget(t1);
    l->addWidget(new QLabel(QStringLiteral("Texto 2 do e-mail"), this));
    auto* t2 = new QPlainTextEdit(this);
    t2->setObjectName(QStringLiteral("memTextoEMail2"));
    db::bindMemo(t2, cliente, QStringLiteral("TextoEMail2"));
    l->addWidget(t2);
}

} // namespace lavrix::registries
