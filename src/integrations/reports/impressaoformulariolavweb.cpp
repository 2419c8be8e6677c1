/*
 * Lays out a web form's answers as a banded report and shows it. ImprimeFormulario first has the
 * print object gather the texts, then RelatorioFormularioLavweb turns them into a title band and
 * one detail row per line of text.
 */
#include "integrations/reports/impressaoformulariolavweb.h"

#include "core/session.h"
#include "integrations/rules/tformslavweb_print.h"
#include "platform/report/datasource.h"
#include "ui_common/reports/relatorios.h"

namespace lavrix::integrations {

std::unique_ptr<report::BandedReport> RelatorioFormularioLavweb(const TFormsLavweb_Print& print)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(print.TituloFormulario);
    rel->setPrintsWithoutData(true);
    const qreal w = rel->contentWidth();

    // The memo: one row per printed line (an answer of several lines keeps them).
    auto linhas = std::make_shared<report::TableData>(QStringList{QStringLiteral("linha")});
    // An answer "a\nb" gives two rows. An empty line gives one empty row, since split keeps empty
    // parts, so the form's blank lines keep their place.
    for (const QString& l : print.Linhas)
        for (const QString& parte : l.split(QLatin1Char('\n'))) linhas->addRow({parte});
    rel->setData(linhas);

    report::Band& titulo = rel->titleBand();
    titulo.height = 30;
    QFont grande(QStringLiteral("Arial"), 14);
    grande.setBold(true);
    titulo.label(QRectF(0, 0, w, 8), print.TituloFormulario, grande, Qt::AlignHCenter | Qt::AlignVCenter);
    QFont negrito(QStringLiteral("Arial"), 10);
    negrito.setBold(true);
    titulo.label(QRectF(0, 11, 40, 6), QString::fromUtf8("Formulário"), negrito);
    QFont normal(QStringLiteral("Arial"), 10);
    // Subtitle and date share this row: with a content width of 190 the subtitle takes 0 to 145
    // and the date the last 45, aligned right.
    titulo.label(QRectF(0, 18, w - 45, 6), print.Subtitulo, normal);
    titulo.label(QRectF(w - 45, 18, 45, 6), print.DataFormulario, normal, Qt::AlignRight | Qt::AlignVCenter);
    titulo.line(0, 26, w, 26);

    report::Band& det = rel->detail();
    det.height = 5;
    report::Element& e = det.field(QRectF(0, 0, w, 5), QStringLiteral("linha"));
    e.font = normal;
    e.wrap = true;
    return rel;
}

bool ImpressaoFormularioLavweb::ImprimeFormulario(const QString& formularioId, const QString& correspondente,
                                                  const QDateTime& data, int registro)
{
    TFormsLavweb_Print print(core::database());
    // Imprime has to run before the report is built, as the layout reads the title and lines from
    // print; when it returns false nothing is shown.
    if (!print.Imprime(formularioId, correspondente, registro, data)) return false;
    std::unique_ptr<report::BandedReport> rel = RelatorioFormularioLavweb(print);
    ui_common::ExibeRelatorio(*rel, print.TituloFormulario);
    return true;
}

} // namespace lavrix::integrations
