/*
 * Lists the given time sheets as rows with a check box and hands the checked numbers to a callback
 * when the user confirms. The constructor copies what it shows into the tree items, so the vector
 * is not needed afterwards. The check state of those items is the only record of the selection:
 * the three marking buttons change it through marca, and Selecionar reads it back through
 * marcadas.
 */
#include "billing/screens/tfrm_faturamento_ft_selecionar.h"

#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace {

QPushButton* botaoSelecaoFichas(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in the list could
    // press one of them and change the marks.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFrm_Faturamento_FT_Selecionar::TFrm_Faturamento_FT_Selecionar(const std::vector<FichaFaturamento>& fichas,
                                                               std::function<void(const QList<int>&)> selecionou,
                                                               QWidget* parent)
    : QDialog(parent), m_selecionou(std::move(selecionou))
{
    setObjectName(s("Frm_Faturamento_FT_Selecionar"));
    setWindowTitle(s("Faturamento de Ficha Tempo (Seleção)"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    resize(720, 460);
    clbFichas = new QTreeWidget(this);
    clbFichas->setObjectName(s("clbFichas"));
    clbFichas->setRootIsDecorated(false);
    clbFichas->setHeaderLabels({s("Número"), s("Cliente"), s("Data"), s("Valor"), s("Status"), s("StatusCod")});
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    for (const FichaFaturamento& f : fichas) {
        auto* item = new QTreeWidgetItem(clbFichas);
        item->setText(0, QString::number(f.numero));
        // The number is also kept as an integer under UserRole, so marcadas does not depend on the
        // text shown in column 0.
        item->setData(0, Qt::UserRole, f.numero);
        item->setText(1, f.cliExt);
        item->setText(2, f.data.date().toString(s("dd/MM/yyyy")));
        // Rounded as Currency before it becomes a double, which serves for display only: 1234.5
        // shows as "1.234,50".
        item->setText(3, br.toString(f.valorT.rounded(2).toDouble(), 'f', 2));
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(4, f.statusExt);
        item->setText(5, QString::number(f.status));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The box is drawn only once the item has a check state. Nothing starts checked, so
        // "Selecionar" on an untouched list selects nothing.
        item->setCheckState(0, Qt::Unchecked);
    }
    clbFichas->header()->resizeSection(1, 240);

    auto* marcarTodos = botaoSelecaoFichas(this, s("Marcar Todos"), "btnMarcarTodos");
    auto* desmarcarTodos = botaoSelecaoFichas(this, s("Desmarcar Todos"), "btnDesmarcarTodos");
    auto* inverter = botaoSelecaoFichas(this, s("Inverter seleção"), "btnInverterSelecao");
    auto* selecionar = botaoSelecaoFichas(this, s("Selecionar"), "btnSelecionar");
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {marcarTodos, desmarcarTodos, inverter}) botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(selecionar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(clbFichas);
    raiz->addLayout(botoes);

    ui::conecta(marcarTodos, &QPushButton::clicked, this, [this] { marca(1); });
    ui::conecta(desmarcarTodos, &QPushButton::clicked, this, [this] { marca(0); });
    ui::conecta(inverter, &QPushButton::clicked, this, [this] { marca(2); });
    ui::conecta(selecionar, &QPushButton::clicked, this, [this] { Selecionar(); });
}

void TFrm_Faturamento_FT_Selecionar::marca(int modo)
{
    for (int i = 0; i < clbFichas->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = clbFichas->topLevelItem(i);
        // Mode 2 looks at each row by itself: checked, unchecked, checked becomes unchecked,
        // checked, unchecked. Modes 1 and 0 ignore the present state.
        const bool marcada = modo == 2 ? item->checkState(0) != Qt::Checked : modo == 1;
        item->setCheckState(0, marcada ? Qt::Checked : Qt::Unchecked);
    }
}

// The numbers come in list order, not in the order they were checked.
QList<int> TFrm_Faturamento_FT_Selecionar::marcadas() const
{
    QList<int> numeros;
    for (int i = 0; i < clbFichas->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = clbFichas->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked) numeros << item->data(0, Qt::UserRole).toInt();
    }
    return numeros;
}

void TFrm_Faturamento_FT_Selecionar::Selecionar()
{
    const QList<int> numeros = marcadas();
    // With nothing checked the callback is skipped but the dialog still closes as accepted, so its
    // result code does not tell whether a selection was made. The callback runs before the dialog
    // closes.
    if (!numeros.isEmpty() && m_selecionou) m_selecionou(numeros);
    accept();
}

} // namespace lavrix::billing
