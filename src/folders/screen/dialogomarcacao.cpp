/*
 * Builds a dialog with a list of tickable rows and leaves the filling and the confirming to a
 * subclass. The subclass adds its rows with adicionaItem and, in confirma, reads the ticks back
 * through marcados and textoItem. The three selection buttons share marca and change only the
 * ticks in the list, so nothing takes effect before confirma acts.
 */
#include "folders/screen/dialogomarcacao.h"

#include "platform/ui/handlerguard.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::folders {

DialogoMarcacao::DialogoMarcacao(const QString& nomeLista, const char* nomeConfirma, const QString& legendaConfirma,
                                 QWidget* parent)
    : QDialog(parent)
{
    auto* layout = new QVBoxLayout(this);
    m_lista = new QListWidget(this);
    m_lista->setObjectName(nomeLista);
    layout->addWidget(m_lista);
    auto* linha = new QHBoxLayout;
    // Each button is added to the row as it is created, so the order of these calls is the order
    // on screen.
    const auto botao = [&](const char* nome, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        linha->addWidget(b);
        return b;
    };
    auto* marcar = botao("btnMarcarTodos", QStringLiteral("Marcar Todos"));
    auto* desmarcar = botao("btnDesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    auto* inverter = botao("btnInverter", QStringLiteral("Inverter seleção"));
    linha->addStretch();
    m_confirma = botao(nomeConfirma, legendaConfirma);
    auto* cancela = botao("btnCancela", QStringLiteral("&Cancela"));
    layout->addLayout(linha);
    ui::conecta(marcar, &QPushButton::clicked, this, [this] { btnMarcarTodosClick(); });
    ui::conecta(desmarcar, &QPushButton::clicked, this, [this] { btnDesmarcarTodosClick(); });
    ui::conecta(inverter, &QPushButton::clicked, this, [this] { btnInverterClick(); });
    // The call is made at the click, when the subclass is fully built, so it reaches the
    // subclass's confirma. Nothing here closes the dialog afterwards; confirma has to do that
    // itself.
    ui::conecta(m_confirma, &QPushButton::clicked, this, [this] { confirma(); });
    ui::conecta(cancela, &QPushButton::clicked, this, [this] { reject(); });
}

void DialogoMarcacao::adicionaItem(const QString& texto, bool marcado)
{
    // Passing the list to the constructor appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(texto, m_lista);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // The box is drawn only for an item that has a check state, so unticked rows need one set too.
    item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// With rows 0 and 2 ticked out of three, the result is 0, 2; with nothing ticked it is empty.
QList<int> DialogoMarcacao::marcados() const
{
    QList<int> r;
    for (int i = 0; i < m_lista->count(); ++i)
        if (m_lista->item(i)->checkState() == Qt::Checked) r << i;
    return r;
}

// linha must be an existing row, such as one returned by marcados, since the list gives null for
// others.
QString DialogoMarcacao::textoItem(int linha) const { return m_lista->item(linha)->text(); }

// modo 1 ticks all rows, 0 unticks all and 2 turns each one around, so ticked, unticked becomes
// unticked, ticked.
void DialogoMarcacao::marca(int modo)
{
    for (int i = 0; i < m_lista->count(); ++i) {
        QListWidgetItem* item = m_lista->item(i);
        const bool marcado = modo == 2 ? item->checkState() != Qt::Checked : modo == 1;
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

void DialogoMarcacao::btnMarcarTodosClick() { marca(1); }
void DialogoMarcacao::btnDesmarcarTodosClick() { marca(0); }
void DialogoMarcacao::btnInverterClick() { marca(2); }

} // namespace lavrix::folders
