/*
 * Lays out one row of check boxes, left open to the screen through public pointers, and lets
 * aplicaLayout preset three of them from the layout settings.
 */
#include "expenses/screens/painelopcoesdebite.h"

#include "expenses/rules/estadoteladebite.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace lavrix::expenses {

using ::lavrix::text::s;

PainelOpcoesDebite::PainelOpcoesDebite(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("pnlOpcoesDebite"));
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    // The panel owns each box as its parent, and the boxes stand on screen in the order of the
    // calls below.
    const auto caixa = [this, h](const char* nome, const QString& texto) {
        auto* c = new QCheckBox(texto, this);
        c->setObjectName(s(nome));
        h->addWidget(c);
        return c;
    };
    chkListagemSimples = caixa("chkListagemSimples", s("Listagem simples"));
    chkComSubTotais = caixa("chkComSubTotais", s("Com Sub-Totais"));
    chkNumeroProprio = caixa("chkNumeroProprio", s("Com nº próprio"));
    chkFrenteVerso = caixa("chkFrenteVerso", s("Frente/verso?"));
    chkMultiSelecao = caixa("chkMultiSelecao", s("Multi-Seleção"));
    chkImprimeConta = caixa("chkImprimeConta", s("Imprime conta identif."));
    chkAdvDifCreditar = caixa("chkAdvDifCreditar", s("Adv. Dif. Creditar"));
    h->addStretch();
}

void PainelOpcoesDebite::aplicaLayout(const LayoutTelaDebite& l)
{
    // Overwrites whatever the user had ticked in these three; the other four boxes keep their
    // state, which is unticked after construction.
    chkListagemSimples->setChecked(l.listagemSimples);
    chkComSubTotais->setChecked(l.comSubTotais);
    chkNumeroProprio->setChecked(l.comNumeroProprio);
}

} // namespace lavrix::expenses
