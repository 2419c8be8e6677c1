#include "ui_common/janelastexto.h"

#include "platform/ui/handlerguard.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telas.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace lavrix::ui_common {

QDialog* criaJanelaTexto(const QString& texto, const QString& titulo, bool editavel, QWidget* parent)
{
    auto* dlg = new QDialog(parent);
    dlg->setObjectName(editavel ? QStringLiteral("frmEditaTexto") : QStringLiteral("frmMostraTexto"));
    dlg->setWindowTitle(titulo);
    dlg->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dlg->setFont(QFont(QStringLiteral("Tahoma")));
    dlg->resize(650, 500);

    auto* memo = new QPlainTextEdit(dlg);
    memo->setObjectName(QStringLiteral("memTexto"));
    memo->setPlainText(texto);
    memo->setReadOnly(!editavel);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* painel = new QFrame(dlg);
    painel->setObjectName(QStringLiteral("pnlBotoes"));
    painel->setFixedHeight(40);
    auto* botoes = new QHBoxLayout(painel);
    botoes->setContentsMargins(8, 0, 8, 0);
    botoes->addStretch();
    auto botao = [painel, botoes](const QString& nome, const QString& texto) {
        auto* b = new QPushButton(texto, painel);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    if (editavel) {
        ui::conecta(botao(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar")), &QPushButton::clicked, dlg,
                    [dlg] { dlg->reject(); });
        ui::conecta(botao(QStringLiteral("btnConfirmar"), QStringLiteral("Confirmar")), &QPushButton::clicked, dlg,
                    [dlg] { dlg->accept(); });
    } else {
        ui::conecta(botao(QStringLiteral("btnFechar"), QStringLiteral("Fechar")), &QPushButton::clicked, dlg,
                    [dlg] { dlg->accept(); });
    }

    auto* layout = new QVBoxLayout(dlg);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(memo, 1);
    layout->addWidget(painel);

    centralizaNaTela(dlg);
    return dlg;
}

void MostraTexto(const QString& texto, const QString& titulo, QWidget* parent)
{
    QDialog* dlg = criaJanelaTexto(texto, titulo, false, parent);
    dlg->exec();
    delete dlg;
}

QString EditaTexto(const QString& texto, const QString& titulo, QWidget* parent)
{
    QDialog* dlg = criaJanelaTexto(texto, titulo, true, parent);
    const bool confirmado = dlg->exec() == QDialog::Accepted;
    const QString editado = dlg->findChild<QPlainTextEdit*>(QStringLiteral("memTexto"))->toPlainText();
    delete dlg;
    return confirmado ? editado : texto;
}

} // namespace lavrix::ui_common
