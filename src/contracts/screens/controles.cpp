#include "contracts/screens/controles.h"

#include <QHBoxLayout>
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
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(editor, 1);
    l->addWidget(botao);
    return w;
}

void habilitaBotoesLinhas(EstadoLinhas e, QWidget* grava, QWidget* cancela, QWidget* apaga)
{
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
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    // Each column as wide as its caption and values, so none is clipped.
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

} // namespace lavrix::contracts
