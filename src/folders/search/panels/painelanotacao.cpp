/*
 * Shows a single captioned text area and copies its plain text, untrimmed, into the search
 * criteria on request.
 */
#include "folders/search/panels/painelanotacao.h"

#include "folders/search/panels/formulariopesquisa.h"
#include "platform/ui/handlerguard.h"

#include <QGridLayout>
#include <QPlainTextEdit>

namespace lavrix::folders {

PainelAnotacao::PainelAnotacao(QWidget* parent) : QWidget(parent)
{
    QWidget* p = this;
    setObjectName(QStringLiteral("tsAnotacao"));
    fp::Formulario f(p);
    memAnotacao = fp::memo(p, "memAnotacao");
    // Lifts the three-line height limit set by fp::memo, so the text area can fill the panel.
    memAnotacao->setMaximumHeight(QWIDGETSIZE_MAX);
    f.linha(QStringLiteral("Anotação que contenha:"), memAnotacao);
}

void PainelAnotacao::preenche(CriteriosPesquisa& c) const
{
    c.anotacaoContenha = memAnotacao->toPlainText();
}

} // namespace lavrix::folders
