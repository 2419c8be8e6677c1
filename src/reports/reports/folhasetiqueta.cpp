/*
 * Places label texts on Letter sheets held in one positioned form. A sheet function fixes the
 * geometry in millimetres, the shared filler walks its positions and opens pages, and a lambda
 * from each layout draws one label into the cell it is handed. The geometry is computed afresh on
 * each call and the form is returned to the caller, so no state outlives a call. The lambdas
 * capture the caller's arguments by reference, which holds because the filler runs them before it
 * returns.
 */
#include "reports/reports/folhasetiqueta.h"

#include <QFont>
#include <QPageSize>
#include <algorithm>
#include <functional>

namespace lavrix::reports {

namespace {

// Letter is 8.5 by 11 inches, here in millimetres. Both values must agree with the page size the
// filler gives the form, since the column pitch and row count of the kept layout are worked out
// from them.
constexpr qreal kLarguraCarta = 215.9;
constexpr qreal kAlturaCarta = 279.4;

QFont fonteEtiqueta(int pontos, bool negrito = false)
{
    // A size of zero or below becomes 1 point; Qt would otherwise pick its own default size, and
    // the line height derived from the font would no longer follow the requested size.
    QFont f(QStringLiteral("Arial"), std::max(1, pontos));
    f.setBold(negrito);
    return f;
}

// Points to millimetres (72 points to 25.4 mm) plus 30% leading: a 10 point font gives 10 * 25.4 /
// 72 * 1.3, about 4.59 mm per line.
qreal alturaLinhaEtiqueta(const QFont& f) { return f.pointSizeF() * 25.4 / 72.0 * 1.3; }

// Walks the positions of the sheets: `saltar` empty ones, then one per
// label, a new sheet whenever one is full.
std::unique_ptr<report::PositionedForm> preencheFolhasEtiqueta(const report::LabelSheet& folha, int saltar, int etiquetas,
                                                               const std::function<void(report::PositionedForm&, const QRectF&, int)>& desenha)
{
    auto form = std::make_unique<report::PositionedForm>(QStringLiteral("Etiqueta"), QPageSize(QPageSize::Letter));
    const int porFolha = std::max(1, folha.perPage());
    form->newPage();
    // A negative skip counts as none. A skip beyond one sheet leaves whole blank pages: with 30
    // positions per sheet, 65 opens two more pages and starts at index 5 of the third. A skip of
    // exactly 30 starts at index 0 of the second page.
    int posicao = std::max(0, saltar);
    while (posicao >= porFolha) {
        form->newPage();
        posicao -= porFolha;
    }
    for (int i = 0; i < etiquetas; ++i) {
        // The test comes before drawing, not after, so a last label that exactly fills a sheet
        // does not leave an empty page behind it. With no labels at all the form still has its
        // first page.
        if (posicao == porFolha) {
            form->newPage();
            posicao = 0;
        }
        desenha(*form, folha.cell(posicao++), i);
    }
    return form;
}

} // namespace

report::LabelSheet folhaNormalEtiqueta(const LayoutEtiqueta& l)
{
    report::LabelSheet f;
    // At least one column, because the pitch below divides by this number.
    f.columns = std::max(1, l.colunas);
    f.left = std::max(0.0, l.esquerda);
    f.top = std::max(0.0, l.superior);
    const qreal util = std::max(1.0, kLarguraCarta - f.left - std::max(0.0, l.direita));
    // The pitch comes from the margins and the column count alone. With side margins of 4.8 mm and
    // 3 columns it is 206.3 / 3, about 68.8 mm. A kept label width changes only the printed width
    // of a cell, not where the next column starts.
    f.horizontalPitch = util / f.columns;
    f.width = l.largura > 0 ? l.largura : f.horizontalPitch;
    // A layout without a height gets one-inch labels, which also keeps the division for the rows
    // away from zero.
    f.height = l.altura > 0 ? l.altura : 25.4;
    f.verticalPitch = f.height;
    const qreal alturaUtil = kAlturaCarta - f.top - std::max(0.0, l.inferior);
    // The cast drops the fraction, so 0.001 mm is added for a quotient that lands a hair under a
    // whole number: 254 / 25.4 must give 10 rows, not 9. A label taller than the usable height
    // still gets one row.
    f.rows = std::max(1, int((alturaUtil + 0.001) / f.verticalPitch));
    return f;
}

report::LabelSheet folhaEspecialEtiqueta()
{
    // Fixed geometry. Across, 4.8 + 104.8 + 101.6 ends at 211.2 of 215.9 mm; down, 12.7 + 5 * 50.8
    // ends at 266.7 of 279.4 mm, which leaves a bottom margin equal to the top one.
    report::LabelSheet f;
    f.columns = 2;
    f.left = 4.8;
    f.top = 12.7;
    f.width = 101.6;
    f.height = 50.8;
    f.horizontalPitch = 104.8;
    f.verticalPitch = 50.8;
    f.rows = 5;
    return f;
}

report::LabelSheet folhaPastaSuspensaEtiqueta()
{
    // Same margins as the two-column sheet. The third column ends at 4.8 + 2 * 69.8 + 66.7 = 211.1
    // mm and the ten rows at 266.7 mm.
    report::LabelSheet f;
    f.columns = 3;
    f.left = 4.8;
    f.top = 12.7;
    f.width = 66.7;
    f.height = 25.4;
    f.horizontalPitch = 69.8;
    f.verticalPitch = 25.4;
    f.rows = 10;
    return f;
}

std::unique_ptr<report::PositionedForm> EtiquetasNormais(const LayoutEtiqueta& l, const QStringList& textos, int tamanhoFonte)
{
    // One position per text of the run, the skipped ones (empty) first.
    const QFont fonte = fonteEtiqueta(tamanhoFonte);
    // The skip is 0 because the empty texts already stand for the skipped positions; passing a
    // skip as well would count them twice. The early return for an empty text still uses up its
    // position.
    return preencheFolhasEtiqueta(folhaNormalEtiqueta(l), 0, int(textos.size()),
                                  [&](report::PositionedForm& form, const QRectF& c, int i) {
                                      const QString& t = textos.at(i);
                                      if (t.isEmpty()) return;
                                      form.text(c.adjusted(1, 1, -1, -1), t, fonte, Qt::AlignLeft | Qt::AlignTop).wrap = true;
                                  });
}

std::unique_ptr<report::PositionedForm> EtiquetasEspeciais(const RegistrosEtiqueta& r, const QList<int>& registros, int saltar)
{
    return preencheFolhasEtiqueta(folhaEspecialEtiqueta(), saltar, int(registros.size()),
                                  [&](report::PositionedForm& form, const QRectF& c, int i) {
                                      // The list holds record numbers of r, not the records
                                      // themselves, so its order is the print order and i is only
                                      // the place in the run.
                                      const int k = registros.at(i);
                                      const qreal x = c.left() + 2, w = c.width() - 4;
                                      const QFont f10 = fonteEtiqueta(10);
                                      const qreal h10 = alturaLinhaEtiqueta(f10);
                                      // y is the running top of the next line. One 14 point line
                                      // and eight 10 point lines, starting 1 mm down, end near
                                      // 44.1 mm of the 50.8 mm label; that is the room left for
                                      // any further line.
                                      qreal y = c.top() + 1;
                                      const QFont f14 = fonteEtiqueta(14, true);
                                      form.text(QRectF(x, y, w / 2, alturaLinhaEtiqueta(f14)), r.texto(k, QStringLiteral("Codigo_Comp")), f14);
                                      form.text(QRectF(x + w / 2, y, w / 2, alturaLinhaEtiqueta(f14)), r.texto(k, QStringLiteral("NOME_CLIENTE")),
                                                fonteEtiqueta(12), Qt::AlignRight | Qt::AlignVCenter);
                                      y += alturaLinhaEtiqueta(f14);
                                      // Captures y by reference and moves it on after printing, so
                                      // the order of the calls is the order on the label.
                                      const auto linha = [&](const QString& t) {
                                          form.text(QRectF(x, y, w, h10), t, f10);
                                          y += h10;
                                      };
                                      linha(QStringLiteral("Somente Documentos (  )             Volume _______"));
                                      linha(QStringLiteral("Natureza : ") + r.texto(k, QStringLiteral("NOME_TIPOPROCESSO")));
                                      linha(QStringLiteral("Processo nº : ") +
                                            processoAtualEtiqueta(r.texto(k, QStringLiteral("NumPrc1")), r.texto(k, QStringLiteral("NumPrc2")),
                                                                  r.texto(k, QStringLiteral("NumPrc3"))));
                                      linha(r.texto(k, QStringLiteral("Comarca")));
                                      // The description may wrap and is given two lines, so y
                                      // moves by two afterwards to keep the lawyer line clear of
                                      // it.
                                      form.text(QRectF(x, y, w, h10 * 2), QStringLiteral("Descrição : ") + r.texto(k, QStringLiteral("Descricao")), f10,
                                                Qt::AlignLeft | Qt::AlignTop)
                                          .wrap = true;
                                      y += h10 * 2;
                                      linha(QStringLiteral("Advogado : ") + r.texto(k, QStringLiteral("Nome_Advogado")));
                                      linha(QStringLiteral("Vara : ") + r.texto(k, QStringLiteral("NOME_VARA")));
                                  });
}

std::unique_ptr<report::PositionedForm> EtiquetasPastaSuspensa(const RegistrosEtiqueta& r, const QList<int>& registros, int saltar)
{
    return preencheFolhasEtiqueta(folhaPastaSuspensaEtiqueta(), saltar, int(registros.size()),
                                  [&](report::PositionedForm& form, const QRectF& c, int i) {
                                      const int k = registros.at(i);
                                      const QFont f8 = fonteEtiqueta(8);
                                      const qreal h = alturaLinhaEtiqueta(f8);
                                      const qreal x = c.left() + 2, w = c.width() - 4;
                                      form.text(QRectF(x, c.top() + 1, w / 2, h), r.texto(k, QStringLiteral("codigo")), f8);
                                      form.text(QRectF(x + w / 2, c.top() + 1, w / 2, h), r.texto(k, QStringLiteral("numero")), f8);
                                      // The description takes all that is left under the first
                                      // line: 25.4 - 2 - 3.67, about 19.7 mm, or five lines of 8
                                      // points.
                                      form.text(QRectF(x, c.top() + 1 + h, w, c.height() - 2 - h), r.texto(k, QStringLiteral("Descricao")), f8,
                                                Qt::AlignLeft | Qt::AlignTop)
                                          .wrap = true;
                                  });
}

} // namespace lavrix::reports
