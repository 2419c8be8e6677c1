#pragma once
// The controls the time-sheet report dialogs share: a captioned list with
// its clear button, the period box "Datas" and the printing foot.
#include "timesheets/screens/controlesficha.h"

#include "platform/ui/handlerguard.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::timesheets {

// "caption [list] X": the clear button empties the choice.
inline QHBoxLayout* listaComLimpeza(QWidget* dono, const QString& rotulo, QComboBox* lista, QToolButton* limpa)
{
    auto* l = new QHBoxLayout;
    auto* r = new QLabel(rotulo, dono);
    r->setMinimumWidth(60);
    l->addWidget(r);
    l->addWidget(lista, 1);
    limpa->setText(QStringLiteral("X"));
    l->addWidget(limpa);
    ui::conecta(limpa, &QToolButton::clicked, dono, [lista] { lista->setCurrentIndex(0); });
    return l;
}

// "Datas" with "Início" and "Fim".
inline QGroupBox* caixaPeriodo(QWidget* dono, QLineEdit*& inicio, QLineEdit*& fim)
{
    auto* datas = new QGroupBox(QStringLiteral("Datas"), dono);
    auto* l = new QHBoxLayout(datas);
    inicio = campoData(dono, "edtInicio");
    fim = campoData(dono, "edtFim");
    l->addWidget(new QLabel(QStringLiteral("Início"), datas));
    l->addWidget(inicio);
    l->addWidget(new QLabel(QStringLiteral("Fim"), datas));
    l->addWidget(fim);
    return datas;
}

// "Imprime frente/verso?" and "Imprimir".
inline void rodapeImpressao(QWidget* dono, QVBoxLayout* raiz, QCheckBox*& frenteVerso, QPushButton*& imprimir)
{
    frenteVerso = nomeado(new QCheckBox(QStringLiteral("Imprime frente/verso?"), dono), "chkFrenteVerso");
    raiz->addWidget(frenteVerso);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    imprimir = nomeado(new QPushButton(QStringLiteral("Imprimir"), dono), "btnImprimir");
    botoes->addWidget(imprimir);
    raiz->addLayout(botoes);
}

// Lawyers or sectors by name, after an empty choice.
inline void preencheNomes(QComboBox* c, const ListaCodigos& l)
{
    c->addItem(QString(), QString());
    for (const auto& [codigo, nome] : l) c->addItem(nome, codigo);
}

} // namespace lavrix::timesheets
