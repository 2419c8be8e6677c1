#include "folders_quick/contracts/tdesccontrato.h"

#include "core/session.h"
#include "platform/dataset/fieldlink.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/regrastela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders_quick {

namespace {

QPlainTextEdit* memo(QWidget* parent, const char* nome)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(nome));
    m->setReadOnly(true);
    return m;
}

QHBoxLayout* rodape(QPushButton* fechar)
{
    auto* l = new QHBoxLayout;
    l->addStretch();
    l->addWidget(fechar);
    return l;
}

} // namespace

TDescContrato::TDescContrato(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DescContrato"));
    setWindowTitle(QStringLiteral("Descrição do Contrato"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(520, 360);
    qryContrato = new db::RecordSet(
        core::database(),
        QStringLiteral("SELECT C.Numero, C.Descricao, V.Nome FROM Rirod_Contratos C "
                       "LEFT JOIN VW_Rirod_Clientes V ON V.Codigo = C.Cliente "
                       "WHERE C.Numero = :contrato AND C.Cliente = :cliente"),
        this);
    qryContrato->setObjectName(QStringLiteral("qryContrato"));
    auto* l = new QVBoxLayout(this);
    lblContrato = new QLabel(this);
    lblContrato->setObjectName(QStringLiteral("lblContrato"));
    QFont f = lblContrato->font();
    f.setBold(true);
    lblContrato->setFont(f);
    l->addWidget(lblContrato);
    DBMemo1 = memo(this, "DBMemo1");
    db::bindMemo(DBMemo1, qryContrato, QStringLiteral("Descricao"));
    l->addWidget(DBMemo1, 1);
    QPushButton* fechar = ui_common::botao(this, "BitBtn1", QStringLiteral("&Fechar"));
    l->addLayout(rodape(fechar));
    ui::conecta(fechar, &QPushButton::clicked, this, [this] { close(); });
    ui_common::AplicaRegrasTela(this);
}

void TDescContrato::abre(const QString& contrato, const QString& cliente)
{
    qryContrato->close();
    bool ok = false;
    const int numero = contrato.trimmed().toInt(&ok);
    qryContrato->setParam(QStringLiteral("contrato"), ok ? QVariant(numero) : QVariant());
    qryContrato->setParam(QStringLiteral("cliente"), cliente);
    qryContrato->open();
    lblContrato->setText(QStringLiteral("Contrato ") + contrato + QStringLiteral(" - ") + cliente);
}

void TDescContrato::Mostra(QWidget* parent, const QString& contrato, const QString& cliente)
{
    auto* caixa = new TDescContrato(parent);
    ui_common::DesabilitaMinimizar(caixa);
    caixa->abre(contrato, cliente);
    caixa->exec();
}

Tform_InfoContrato::Tform_InfoContrato(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("form_InfoContrato"));
    setWindowTitle(QStringLiteral("Informações sobre o Contrato"));
    resize(520, 360);
    qryContrato = new db::RecordSet(core::database(),
                                    QStringLiteral("SELECT Descricao FROM Rirod_Contratos WHERE Numero = :numero"), this);
    qryContrato->setObjectName(QStringLiteral("qryContrato"));
    auto* l = new QVBoxLayout(this);
    memObservacao = memo(this, "memObservacao");
    db::bindMemo(memObservacao, qryContrato, QStringLiteral("Descricao"));
    l->addWidget(memObservacao, 1);
    QPushButton* fechar = ui_common::botao(this, "btnFechar", QStringLiteral("Fechar"));
    l->addLayout(rodape(fechar));
    ui::conecta(fechar, &QPushButton::clicked, this, [this] { hide(); });
    ui_common::DesabilitaMinimizar(this);
    ui_common::AplicaRegrasTela(this);
}

void Tform_InfoContrato::abre(const QString& numero)
{
    qryContrato->close();
    bool ok = false;
    const int n = numero.trimmed().toInt(&ok);
    qryContrato->setParam(QStringLiteral("numero"), ok ? QVariant(n) : QVariant());
    qryContrato->open();
}

} // namespace lavrix::folders_quick
