#include "timesheets/screens/tfrmobservacaoft.h"

#include "platform/ui/handlerguard.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::timesheets {

TfrmObservacaoFT::TfrmObservacaoFT(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmObservacaoFT"));
    setWindowTitle(QStringLiteral("Observação no histórico de FTs"));
    resize(420, 220);
    auto* raiz = new QVBoxLayout(this);
    memObs = new QPlainTextEdit(this);
    memObs->setObjectName(QStringLiteral("memObs"));
    raiz->addWidget(memObs);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancela = new QPushButton(QStringLiteral("Cancelar"), this);
    cancela->setObjectName(QStringLiteral("btnCancelar"));
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    raiz->addLayout(botoes);
    ui::conecta(ok, &QPushButton::clicked, this, [this] {
        const QString texto = memObs->toPlainText();
        accept();
        emit confirmada(texto);
    });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmObservacaoFT::done(int r)
{
    memObs->clear();
    QDialog::done(r);
}

} // namespace lavrix::timesheets
