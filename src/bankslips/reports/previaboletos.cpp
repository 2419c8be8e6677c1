/*
 * Draws a list of slips into a document and shows it in a modal preview. The drawing step knows
 * nothing of the window: it hands back either the finished pages or a refusal text, which the
 * display step turns into a warning.
 */
#include "bankslips/reports/previaboletos.h"

#include "bankslips/reports/layoutboleto.h"
#include "bankslips/rules/boletodigitado.h"
#include "platform/report/positionedform.h"
#include "platform/report/previewdialog.h"
#include "platform/ui/prompt.h"

namespace lavrix::bankslips {

Resultado<report::Document> DocumentoPreviaBoletos(const QList<FichaBoleto>& fichas, const RegrasBanco& regras,
                                                   const QString& pastaLogos)
{
    report::PositionedForm form(QStringLiteral("Visualização de Boleto"));
    QString erro;
    DesenhaBoletos(form, fichas, regras, LayoutImpressao::Padrao, LogoBanco(pastaLogos, regras.numero()), &erro);
    // The drawing step reports a failure through this text, so it is tested before the form is
    // prepared; a refused slip list yields no document.
    if (!erro.isEmpty()) return Resultado<report::Document>::falha(erro);
    return form.prepare();
}

void MostraPreviaBoletos(QWidget* pai, const QList<FichaBoleto>& fichas, const RegrasBanco* regras, const QString& pastaLogos)
{
    // Missing rules get the same message as an empty list, and the test must precede the
    // dereference of regras below.
    if (fichas.isEmpty() || !regras) {
        ui::warning(MensagemPreviaVazia());
        return;
    }
    Resultado<report::Document> doc = DocumentoPreviaBoletos(fichas, *regras, pastaLogos);
    if (!doc) {
        ui::warning(doc.erro());
        return;
    }
    report::PreviewDialog previa(std::move(doc.valor()), pai);
    previa.setObjectName(QStringLiteral("PreviewBoletos"));
    previa.setWindowTitle(QStringLiteral("Visualização de Boleto"));
    previa.exec();
}

} // namespace lavrix::bankslips
