/*
 * Lets the user compare the claim value with one amount or a range; the checked comparison drives
 * mostraValor2, which shows the second box or hides and empties it, and preenche reads both boxes.
 */
#include "folders/search/panels/painelvalores.h"

#include "folders/search/panels/formulariopesquisa.h"
#include "platform/ui/handlerguard.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lavrix::folders {

PainelValores::PainelValores(QWidget* parent) : QWidget(parent)
{
    QWidget* p = this;
    setObjectName(QStringLiteral("tsValores"));
    auto* v = new QVBoxLayout(p);
    auto* grupo = new QGroupBox(QStringLiteral("Valor da causa"), p);
    auto* g = new QGridLayout(grupo);
    edtValor1 = fp::caixa(grupo, "edtValor1");
    edtValor2 = fp::caixa(grupo, "edtValor2");
    lblValor2 = new QLabel(QStringLiteral("Valor:"), grupo);
    // The test accepts digits and the comma, as in 1250,50; a dot or a minus sign does not pass
    // it.
    for (QLineEdit* e : {edtValor1, edtValor2})
        e->installEventFilter(new fp::FiltroTeclas(e, [](QChar ch) { return ch.isDigit() || ch == QLatin1Char(','); }));
    g->addWidget(new QLabel(QStringLiteral("Valor:"), grupo), 0, 0);
    g->addWidget(edtValor1, 0, 1);
    g->addWidget(lblValor2, 1, 0);
    g->addWidget(edtValor2, 1, 1);
    // Button ids are read as FiltroValor values, so these captions must stay in step with that
    // enum.
    g->addWidget(fp::grupoRadio(grupo, QStringLiteral("Filtros"), "rgFiltroValor",
                            {QStringLiteral("Maior que"), QStringLiteral("Menor que"), QStringLiteral("Maior ou igual a"),
                             QStringLiteral("Menor ou igual a"), QStringLiteral("Entre")},
                            2, &rgFiltroValor, fp::kTagCriterio),
                 0, 2, 3, 1);
    v->addWidget(grupo);
    v->addStretch(1);
    // The toggle signal is not connected yet, so the first state is set by hand.
    mostraValor2();
    connect(rgFiltroValor, &QButtonGroup::idToggled, this, [this](int, bool) { mostraValor2(); });
}

void PainelValores::mostraValor2()
{
    const bool entre = rgFiltroValor->checkedId() == int(FiltroValor::Entre);
    lblValor2->setVisible(entre);
    edtValor2->setVisible(entre);
    // Keeps a hidden amount out of the search: after 100 to 500, switching to "Maior que" sends an
    // empty valor2.
    if (!entre) edtValor2->clear();
}

void PainelValores::preenche(CriteriosPesquisa& c) const
{
    c.valor1 = edtValor1->text();
    c.valor2 = edtValor2->text();
    // checkedId is -1 with no option checked; that becomes the value 0.
    c.filtroValor = static_cast<FiltroValor>(std::max(0, rgFiltroValor->checkedId()));
}

} // namespace lavrix::folders
