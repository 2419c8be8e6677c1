/*
 * Builds the navigators and the button rule of the small registry screens. Both navigators share
 * one four-button builder that passes a step number from 0 to 3 to a function; one kind moves a
 * record set, the other moves the selected row of a grid. Button enabling is worked out afresh
 * from the record set's state at each call, so the screen has to call it again after a state
 * change.
 */
#include "ui_common/cadastro/botoesregistro.h"

#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <functional>

namespace lavrix::ui_common {

QPushButton* botao(QWidget* parent, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, parent);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

namespace {

// Holds no state of its own, so one instance serves all the controls of a screen.
class EnterAvanca : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                if (auto* w = qobject_cast<QWidget*>(o)) w->nextInFocusChain()->setFocus(Qt::TabFocusReason);
                // Enter is consumed here, so neither the control nor a dialog's default button
                // reacts to it.
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

void enterAvancaCampo(QWidget* tela)
{
    // The screen owns the filter, which therefore lives as long as the controls that use it.
    auto* filtro = new EnterAvanca(tela);
    for (QWidget* w : tela->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w))
            w->installEventFilter(filtro);
}

namespace {

// The four steps of a navigator, each run through the handler given.
QWidget* navegadorDePassos(QWidget* parent, const QString& nome, const std::function<void(int)>& passo)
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
    };
    // The position in this table is the step number given to the handler; the tables in both
    // navigators below follow the same order.
    const Passo passos[] = {{"nbFirst", "|<", "Primeiro"},
                            {"nbPrior", "<", "Anterior"},
                            {"nbNext", ">", "Próximo"},
                            {"nbLast", ">|", "Último"}};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = botao(nav, passos[i].nome, QString::fromLatin1(passos[i].texto));
        b->setToolTip(QString::fromUtf8(passos[i].dica));
        b->setFixedWidth(30);
        // The function and the number are copied into the slot because both are gone by the time
        // of a click.
        ui::conecta(b, &QPushButton::clicked, nav, [passo, i] { passo(i); });
        l->addWidget(b);
    }
    return nav;
}

} // namespace

QWidget* criaNavegador(QWidget* parent, db::RecordSet* rs, const QString& nome)
{
    return navegadorDePassos(parent, nome, [rs](int i) {
        static constexpr void (db::RecordSet::*acoes[])() = {&db::RecordSet::first, &db::RecordSet::prior,
                                                              &db::RecordSet::next, &db::RecordSet::last};
        // A step is ignored while the set is closed or a record is being edited, so navigation
        // cannot leave an unfinished edit.
        if (rs->isActive() && !rs->isEditing()) (rs->*acoes[i])();
    });
}

QWidget* criaNavegadorGrade(QWidget* parent, QTableWidget* grade, const QString& nome)
{
    return navegadorDePassos(parent, nome, [grade](int i) {
        const int n = grade->rowCount();
        if (n == 0) return;
        const int atual = grade->currentRow();
        // Targets are clamped to the grid. With 5 rows and row 4 current, next gives min(4, 5) = 4
        // and prior gives 3. With no current row (-1), prior and next both give row 0.
        const int destino[] = {0, qMax(0, atual - 1), qMin(n - 1, atual + 1), n - 1};
        grade->selectRow(destino[i]);
    });
}

// A null button or widget is skipped, so a screen fills in just the ones it has. The navigator
// stays enabled on a closed set, where its steps do nothing.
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
