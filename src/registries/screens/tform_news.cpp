/*
 * Builds a modal window that tells the user about an update, with the program's version and the
 * release notes, and clears that user's pending notice. The constructor does nearly everything: it
 * lays out the widgets, copies the notes from a temporary changes window, writes the flag to the
 * database and then applies the screen rules. MostraNovidades only creates the window and runs it.
 */
#include "registries/screens/tform_news.h"

#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "registries/screens/tform_whatsnew.h"
#include "ui_common/regrastela.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace lavrix::registries {

TForm_News::TForm_News(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_News"));
    setWindowTitle(QStringLiteral("Novidades do Sistema"));
    resize(620, 480);
    auto* raiz = new QVBoxLayout(this);
    auto* linhaVersao = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Seu sistema foi atualizado para a versão: "), this);
    lblVersao = new QLabel(QStringLiteral(LAVRIX_VERSION), this);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    QFont negrito = lblVersao->font();
    negrito.setBold(true);
    rotulo->setFont(negrito);
    lblVersao->setFont(negrito);
    linhaVersao->addWidget(rotulo);
    linhaVersao->addWidget(lblVersao);
    linhaVersao->addStretch(1);
    raiz->addLayout(linhaVersao);
    raiz->addWidget(new QLabel(QStringLiteral("Veja abaixo as alterações e funcionalidades introduzidas nesta nova versão. "), this));
    raiz->addWidget(new QLabel(
        QStringLiteral("Qualquer dúvida em como usar as novas funcionalidades, entre em contato com o seu suporte."), this));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    raiz->addWidget(Memo1, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(
        QStringLiteral("O histórico de alterações poderá ser consultado  no menu Ajuda\\Alterações do sistema"), this));
    rodape->addStretch(1);
    btnFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    rodape->addWidget(btnFechar);
    raiz->addLayout(rodape);
    ui::conecta(btnFechar, &QPushButton::clicked, this, [this] { accept(); });

    // The text of the changes window, read from one made for it.
    {
        // Never shown: it exists so that its memo can be read, and the block destroys it once the
        // text is copied.
        TForm_whatsnew alteracoes;
        Memo1->setPlainText(alteracoes.Memo1->toPlainText());
    }
    // Written while the window is being built, so the notice counts as seen however the user
    // closes it. The Aviso_NV = 1 condition leaves the row untouched when nothing is pending.
    core::database().exec(QStringLiteral("UPDATE Rirod_Sistema SET Aviso_NV = 0 WHERE Codigo = :u AND Aviso_NV = 1"),
                          {{QStringLiteral("u"), core::session().userCode}});
    ui_common::AplicaRegrasTela(this);
}

void MostraNovidades(QWidget* parent)
{
    // The pointer destroys the dialog when exec returns; without it, the dialog would stay alive
    // as a child of its parent.
    auto tela = std::make_unique<TForm_News>(parent);
    tela->exec();
}

} // namespace lavrix::registries
