/*
 * Builds the named widgets that the contract tabs share and holds the button rule for their row
 * lists. It also converts a billing date between the contract's values and its three controls:
 * cria makes and places them, mostra fills them and le reads them back.
 */
#include "contracts/screens/controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

namespace lavrix::contracts {

QToolButton* botaoLimpar(const char* nome)
{
    auto* b = nomeado(new QToolButton, nome);
    b->setText(QStringLiteral("X"));
    b->setToolTip(QStringLiteral("Limpar"));
    return b;
}

QWidget* comBotao(QWidget* editor, QWidget* botao)
{
    // The layout makes the editor and the button children of the new widget, which has no parent
    // yet; the caller must place it.
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(editor, 1);
    l->addWidget(botao);
    return w;
}

void habilitaBotoesLinhas(EstadoLinhas e, QWidget* grava, QWidget* cancela, QWidget* apaga)
{
    // Inserting and editing enable the same buttons; only browsing allows a delete, and Fechada
    // matches neither test.
    const bool editando = e == EstadoLinhas::Editando || e == EstadoLinhas::Inserindo;
    grava->setEnabled(editando);
    cancela->setEnabled(editando);
    apaga->setEnabled(e == EstadoLinhas::Navegando);
}

QTableWidget* tabelaLinhas(const char* nome, const QStringList& titulos)
{
    auto* t = nomeado(new QTableWidget(0, int(titulos.size())), nome);
    t->setHorizontalHeaderLabels(titulos);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Single selection is just the starting mode; AbaServicos and AbaWorkflow switch their grids
    // to extended selection.
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    // Each column as wide as its caption and values, so none is clipped.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

LinhaDataFaturamento LinhaDataFaturamento::cria(QGridLayout* grade, int linha, const QString& rotulo, const char* chave)
{
    const QString fim = QString::fromLatin1(chave);
    // The struct only points to the controls, so copies of it refer to the same widgets.
    LinhaDataFaturamento d;
    d.usa = new QCheckBox(rotulo);
    d.usa->setObjectName(QStringLiteral("chkUsaDataFat") + fim);
    d.tipo = new QComboBox;
    d.tipo->setObjectName(QStringLiteral("cbTipoDataFat") + fim);
    // The order fixes the stored value: index 0 is no kind, and index 1 or 2 is stored as 0 or 1.
    d.tipo->addItems({QString(), QStringLiteral("Dias úteis"), QStringLiteral("Dia fixo")});
    d.dia = new QSpinBox;
    d.dia->setObjectName(QStringLiteral("spDataFat") + fim);
    d.dia->setRange(0, 99);
    d.dia->setToolTip(QStringLiteral("Informe 31 se quiser último dia do mês"));
    grade->addWidget(d.usa, linha, 0);
    grade->addWidget(d.tipo, linha, 1);
    grade->addWidget(d.dia, linha, 2);
    return d;
}

void LinhaDataFaturamento::mostra(bool usar, const std::optional<int>& tipoData, int diaData) const
{
    usa->setChecked(usar);
    // A stored 1 selects index 2, "Dia fixo". No value, or one other than 0 and 1, selects the
    // blank entry.
    tipo->setCurrentIndex(tipoData && (*tipoData == 0 || *tipoData == 1) ? *tipoData + 1 : 0);
    // The spin box holds the day within 0 to 99, the range set in cria.
    dia->setValue(diaData);
}

void LinhaDataFaturamento::le(bool& usar, std::optional<int>& tipoData, int& diaData) const
{
    usar = usa->isChecked();
    // The reverse of mostra: index 2 gives 1, and the blank entry, or no selection at all (-1),
    // gives nullopt rather than a number.
    tipoData = tipo->currentIndex() > 0 ? std::optional<int>{tipo->currentIndex() - 1} : std::nullopt;
    diaData = dia->value();
}

QList<QWidget*> LinhaDataFaturamento::controles() const { return {usa, tipo, dia}; }

} // namespace lavrix::contracts
