/*
 * Builds the modal dialog that displays a record's observation and history in two read-only memos,
 * above a line edit of up to 500 characters. Callers go through inicia, which fills the memos,
 * picks which are visible and blocks in exec until the dialog closes. DBEdit1 is a public member
 * that inicia leaves alone, so its content is up to whoever opens the dialog.
 */
#include "finance_reports/screens/tform_obs.h"

#include "platform/ui/handlerguard.h"
#include "ui_common/comunicaerro.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::finance_reports {

TForm_obs::TForm_obs(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_obs"));
    setWindowTitle(QStringLiteral("Observações"));
    setModal(true);
    resize(520, 320);
    const auto memo = [this](const char* nome) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QString::fromLatin1(nome));
        m->setReadOnly(true);
        m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return m;
    };
    DBMemo1 = memo("DBMemo1");
    DBMemo2 = memo("DBMemo2");
    DBEdit1 = new QLineEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setMaxLength(500);
    BtnOk = new QPushButton(QStringLiteral("&OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(DBMemo1, 1);
    raiz->addWidget(DBMemo2, 1);
    raiz->addWidget(DBEdit1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnOk);
    raiz->addLayout(botoes);
    ui::conecta(BtnOk, &QPushButton::clicked, this, [this] { accept(); });
}

int TForm_obs::inicia(int tipo, const QString& obs, const QString& historico)
{
    DBMemo1->setPlainText(obs);
    DBMemo2->setPlainText(historico);
    // Set on each call, so a dialog reused after kind 2 (history hidden) shows the history again
    // for kind 1.
    DBMemo2->setVisible(tipo == 1 || tipo == 3);
    ui_common::DesabilitaMinimizar(this);
    return exec();
}

} // namespace lavrix::finance_reports
