#include "ui_common/cadastro/botoesregistro.h"

#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace lavrix::ui_common {

QPushButton* botao(QWidget* parent, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

namespace {

class EnterAvanca : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                if (auto* w = qobject_cast<QWidget*>(o)) w->nextInFocusChain()->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

void enterAvancaCampo(QWidget* tela)
{
    auto* filtro = new EnterAvanca(tela);
    for (QWidget* w : tela->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
            w->installEventFilter(filtro);
}

QWidget* criaNavegador(QWidget* parent, db::RecordSet* rs, const QString& nome)
{
    auto* nav = new QWidget(parent);
    nav->setObjectName(nome);
    auto* l = new QHBoxLayout(nav);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    struct Passo {
        const char* nome;
        const char* texto;
        const char* dica;
        void (db::RecordSet::*acao)();
    };
    const Passo passos[] = {{"nbFirst", "|<", "Primeiro", &db::RecordSet::first},
                            {"nbPrior", "<", "Anterior", &db::RecordSet::prior},
                            {"nbNext", ">", "Próximo", &db::RecordSet::next},
                            {"nbLast", ">|", "Último", &db::RecordSet::last}};
    for (const Passo& p : passos) {
        QPushButton* b = botao(nav, p.nome, QString::fromLatin1(p.texto));
        b->setToolTip(QString::fromUtf8(p.dica));
        b->setFixedWidth(30);
        const auto acao = p.acao;
        ui::conecta(b, &QPushButton::clicked, nav, [rs, acao] {
            if (rs->isActive() && !rs->isEditing()) (rs->*acao)();
        });
        l->addWidget(b);
    }
    return nav;
}

void ajustaBotoes(const db::RecordSet& rs, const BotoesRegistro& b)
{
    const bool ativo = rs.isActive();
    const bool editando = rs.isEditing();
    const bool navegando = ativo && !editando;
    if (b.ok) b.ok->setEnabled(true);
    if (b.gravar) b.gravar->setEnabled(editando);
    if (b.cancela) b.cancela->setEnabled(editando);
    if (b.apagar) b.apagar->setEnabled(navegando);
    if (b.navegador) b.navegador->setEnabled(!editando);
    if (b.grade) b.grade->setEnabled(b.gradeSempre || ativo);
}

} // namespace lavrix::ui_common
