/*
 * Shows a list with check boxes and gives the ticked rows back as comma-separated positions
 * counted from 0, such as "0,2". Two texts shared by the whole process hold the state: the current
 * one follows the ticks while a dialog is open, and the confirmed one changes on Confirmar or
 * through its setter. Each new dialog starts from the confirmed text, so a choice carries over to
 * the next dialog, whatever list that one shows.
 */
#include "ui_common/caixaselecao.h"

#include "platform/ui/handlerguard.h"
#include "ui_common/telas.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace lavrix::ui_common {

namespace {

// Returns a reference to a static text, so callers both read and assign through it.
QString& atual()
{
    static QString s;
    return s;
}

QString& confirmada()
{
    static QString s;
    return s;
}

// Parts that are not whole numbers are dropped and repeats collapse: "0, 2,x,2" gives 0 and 2.
QSet<int> posicoes(const QString& texto)
{
    QSet<int> out;
    for (const QString& p : texto.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = p.trimmed().toInt(&ok);
        if (ok) out.insert(n);
    }
    return out;
}

QString marcados(const QListWidget* lista)
{
    QStringList out;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked) out << QString::number(i);
    return out.join(u',');
}

// Each item whose state really changes emits itemChanged, which updates the current text again.
void marcaTodos(QListWidget* lista, bool marca)
{
    for (int i = 0; i < lista->count(); ++i) lista->item(i)->setCheckState(marca ? Qt::Checked : Qt::Unchecked);
}

QFrame* painel(const QString& nome, QWidget* parent)
{
    auto* p = new QFrame(parent);
    p->setObjectName(nome);
    p->setFixedHeight(40);
    return p;
}

} // namespace

QString selecaoCaixaAtual() { return atual(); }
QString selecaoCaixaConfirmada() { return confirmada(); }
void defineSelecaoCaixaConfirmada(const QString& posicoes) { confirmada() = posicoes; }

// The caller owns the dialog and decides how to run it. Ticks are set before the signals are
// connected, so filling the list leaves the current text alone.
QDialog* criaCaixaSelecao(const QStringList& itens, QWidget* parent)
{
    auto* dlg = new QDialog(parent);
    dlg->setObjectName(QStringLiteral("TFrmCXSL"));
    dlg->setWindowTitle(QStringLiteral("Caixa de Seleção"));
    dlg->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dlg->setFont(QFont(QStringLiteral("Tahoma")));
    dlg->resize(500, 300);

    auto* topo = painel(QStringLiteral("TPanelTopo"), dlg);
    auto* busca = new QLineEdit(topo);
    busca->setObjectName(QStringLiteral("edtBusca"));
    busca->setGeometry(5, 11, 400, busca->sizeHint().height());
    auto* desmarca = new QPushButton(QStringLiteral("[ ]"), topo);
    desmarca->setToolTip(QStringLiteral("Desmarcar todos"));
    desmarca->setGeometry(410, 8, 25, 25);
    auto* marca = new QPushButton(QStringLiteral("[X]"), topo);
    marca->setToolTip(QStringLiteral("Marcar todos"));
    marca->setGeometry(440, 8, 25, 25);

    auto* lista = new QListWidget(dlg);
    lista->setObjectName(QStringLiteral("TCheckName"));
    const QSet<int> ticados = posicoes(confirmada());
    for (int i = 0; i < itens.size(); ++i) {
        auto* item = new QListWidgetItem(itens[i], lista);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // Ticks go by position, not by text; a confirmed position beyond the end of this list has
        // no effect.
        item->setCheckState(ticados.contains(i) ? Qt::Checked : Qt::Unchecked);
    }

    auto* baixo = painel(QStringLiteral("TPanelBaixo"), dlg);
    auto* confirma = new QPushButton(QStringLiteral("Confirmar"), baixo);
    confirma->setObjectName(QStringLiteral("TButtonBaixo"));
    confirma->setGeometry(5, 5, confirma->sizeHint().width(), 25);
    // Enter in the search edit ticks the item found, it does not confirm.
    for (QPushButton* b : {desmarca, marca, confirma}) b->setAutoDefault(false);

    auto* layout = new QVBoxLayout(dlg);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(topo);
    layout->addWidget(lista, 1);
    layout->addWidget(baixo);

    ui::conecta(lista, &QListWidget::itemChanged, dlg, [lista] { atual() = marcados(lista); });
    // Typing moves the current row to the first item that begins with the text, ignoring case.
    // With no match the current row stays where it was.
    ui::conecta(busca, &QLineEdit::textEdited, dlg, [lista](const QString& texto) {
        if (texto.isEmpty()) return;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->text().startsWith(texto, Qt::CaseInsensitive)) {
                lista->setCurrentRow(i);
                return;
            }
    });
    // Runs on Enter and also when the edit loses the focus. Clearing the text makes a second run
    // do nothing, and it does not start a search, since textEdited reports only the user's typing.
    ui::conecta(busca, &QLineEdit::editingFinished, dlg, [busca, lista] {
        if (busca->text().isEmpty()) return;
        if (QListWidgetItem* item = lista->currentItem()) item->setCheckState(Qt::Checked);
        busca->clear();
    });
    ui::conecta(marca, &QPushButton::clicked, dlg, [lista] { marcaTodos(lista, true); });
    ui::conecta(desmarca, &QPushButton::clicked, dlg, [lista] {
        marcaTodos(lista, false);
        // If no item was ticked, no itemChanged comes, so a text left from an earlier dialog has
        // to be emptied here.
        atual().clear();
    });
    ui::conecta(confirma, &QPushButton::clicked, dlg, [dlg, lista] {
        // Read from the list again, because without any change of a tick the current text may
        // still belong to an earlier dialog.
        atual() = marcados(lista);
        confirmada() = atual();
        dlg->accept();
    });

    centralizaNaTela(dlg);
    return dlg;
}

// The result of exec is not looked at: closing without Confirmar returns the selection confirmed
// before, which may be empty.
QString CaixaSelecao(const QStringList& itens, QWidget* parent)
{
    QDialog* dlg = criaCaixaSelecao(itens, parent);
    dlg->exec();
    delete dlg;
    return confirmada();
}

// A null combo box gives an empty list, and the dialog is still shown.
QString CaixaSelecao(const QComboBox* itens, QWidget* parent)
{
    QStringList textos;
    if (itens)
        for (int i = 0; i < itens->count(); ++i) textos << itens->itemText(i);
    return CaixaSelecao(textos, parent);
}

} // namespace lavrix::ui_common
