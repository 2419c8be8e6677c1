/*
 * Builds a row of seven read-only boxes, each under its caption, and computes nothing: the boxes
 * are public members to be filled from outside.
 */
#include "finance_reports/screens/painelresumoconsol.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <utility>

namespace lavrix::finance_reports {

namespace {

QLineEdit* caixaResumoConsol(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(130);
    return e;
}

} // namespace

PainelResumoConsol::PainelResumoConsol(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelResumo"));
    auto* l = new QGridLayout(this);
    l->setContentsMargins(4, 0, 4, 4);
    Edit2 = caixaResumoConsol(this, "Edit2");
    Edit3 = caixaResumoConsol(this, "Edit3");
    Edit4 = caixaResumoConsol(this, "Edit4");
    Edit5 = caixaResumoConsol(this, "Edit5");
    Edit6 = caixaResumoConsol(this, "Edit6");
    Edit7 = caixaResumoConsol(this, "Edit7");
    Edit8 = caixaResumoConsol(this, "Edit8");
    // The pairs set the order on the screen, which is not the order of the numbers: the paid side
    // takes 2, 4 and 6, the received side 3, 5 and 7, and the difference closes the row.
    const std::pair<const char*, QLineEdit*> caixas[] = {{"Pagos", Edit2},          {"A pagar", Edit4},
                                                         {"Pago/a pagar", Edit6},   {"Recebidos", Edit3},
                                                         {"Total a receber", Edit5}, {"Recebido/a receb.", Edit7},
                                                         {"Diferença", Edit8}};
    int coluna = 0;
    for (const auto& [rotulo, caixa] : caixas) {
        l->addWidget(new QLabel(QString::fromUtf8(rotulo), this), 0, coluna);
        l->addWidget(caixa, 1, coluna++);
    }
    // coluna is now 7, one past the last box, so this empty column takes the spare width.
    l->setColumnStretch(coluna, 1);
}

} // namespace lavrix::finance_reports
