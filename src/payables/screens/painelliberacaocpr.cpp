/*
 * Builds a titled box with seven push buttons and a check box in a two-column grid and leaves each
 * of them disabled; no signal is connected here, so the controls stay inert until the panel's
 * owner connects and enables them.
 */
#include "payables/screens/painelliberacaocpr.h"

#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace lavrix::payables {

using ::lavrix::text::s;

PainelLiberacaoCPR::PainelLiberacaoCPR(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("pnlLiberacao"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto* caixa = new QGroupBox(s("Liberação"), this);
    caixa->setObjectName(s("gbLiberacao"));
    auto* g = new QGridLayout(caixa);
    // Returns the button without placing it, because grid order and creation order differ:
    // btVoltaLib is created after btCambio but sits a row above it.
    const auto botao = [caixa](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), caixa);
        b->setObjectName(s(nome));
        // Inside a dialog an auto-default button could be the one that Enter presses.
        b->setAutoDefault(false);
        b->setEnabled(false);
        return b;
    };
    BtDep = botao("BtDep", "&Departamento");
    BTDir = botao("BTDir", "&Diretoria");
    BtRej = botao("BtRej", "&Rejeitado");
    BTTodos = botao("BTTodos", "&Todas");
    BtVolta = botao("BtVolta", "&Voltar a Dep.");
    btCambio = botao("btCambio", "Aguard. câmbio");
    btVoltaLib = botao("btVoltaLib", "&Voltar a Lib.");
    chkFaixa = new QCheckBox(s("Liberar por faixa"), caixa);
    chkFaixa->setObjectName(s("chkFaixa"));
    chkFaixa->setEnabled(false);
    g->addWidget(BtDep, 0, 0);
    g->addWidget(BTDir, 0, 1);
    g->addWidget(BtRej, 1, 0);
    g->addWidget(BTTodos, 1, 1);
    g->addWidget(BtVolta, 2, 0);
    g->addWidget(btVoltaLib, 2, 1);
    g->addWidget(btCambio, 3, 0);
    g->addWidget(chkFaixa, 3, 1);
    v->addWidget(caixa);
    v->addStretch(1);
}

} // namespace lavrix::payables
