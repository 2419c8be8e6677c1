/*
 * Builds the expense receipts as a banded report in which each expense fills one tall detail band
 * holding an upper and a lower copy. Two thin entry points choose the language and hand over to
 * one builder, which lays out each copy as header, then body; each part returns a height or an end
 * position that places the next. The elements are created once, while their texts and amounts are
 * looked up per row at print time in a shared copy of the list. Positions in the element vector
 * matter, since logo placement and the hiding of the lower copy address elements by index.
 */
#include "expenses/reports/recibodebite.h"

#include "platform/report/datasource.h"

namespace lavrix::expenses {

namespace {

QString sr(const char* t) { return QString::fromUtf8(t); }
// Two units meet in this layout: plain numbers are millimetres, while figures passed through here
// are design pixels turned into millimetres.
qreal pxr(qreal pixels) { return report::mmFromPixels(pixels); }

// The captions of one language.
struct LegendasRecibo {
    const char* titulo;      // empty: "Debite"/"Adiantamento" by the row
    const char* impresso;
    const char* debito;
    const char* numero;
    const char* tipo;
    const char* numeroProprio; // empty: none
    const char* descricao;
    const char* creditarSuperior;
    const char* creditarInferior;
    const char* advogado;
    const char* solicitante;
    const char* data;
    const char* setor;
    const char* valor;
    const char* naoCobrar;
    const char* contrato;
};

const LegendasRecibo kPortugues{"", "Impresso em: ", "Debito:", "Numero :", "Tipo de Despesa :",
                                "Identificador do cliente (nº próprio):", "Descrição :", "Advogado a Creditar:",
                                "Advogado a Creditar:", "Advogado :", "Solicitante:", "Data :", "Setor :", "Valor :",
                                "NÃO COBRAR", "Contrato: "};
const LegendasRecibo kIngles{"Expenses", "Printed at: ", "Client:", "Number:", "Type:", "", "Description:",
                             "Attoney to credit:", "Attorney to credit:", "Attorney:", "Requested by:", "Date:", "Sector:",
                             "Amount:", "DO NOT CHARGE", "Contract: "};

using Linhas = std::shared_ptr<const QList<LinhaReciboDebite>>;

// A value of the receipt's row.
template <class F>
report::Expression daLinha(const Linhas& linhas, F f)
{
    // The closure holds the shared pointer, so the rows outlive the builder's return. A row index
    // outside the list, as with an empty one, yields an empty QVariant instead of reading past the
    // end.
    return [linhas, f](const report::Context& x) -> QVariant {
        if (x.row < 0 || x.row >= linhas->size()) return {};
        return f(linhas->at(x.row));
    };
}

std::unique_ptr<report::BandedReport> montaRecibo(const QList<LinhaReciboDebite>& lista, const OpcoesReciboDebite& o,
                                                  const CabecalhoDebite& c, bool ingles)
{
    const LegendasRecibo& L = ingles ? kIngles : kPortugues;
    const PerfilImpressaoDebite& p = o.perfil;
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(ingles ? sr("Expenses") : sr("Debite"));
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    auto dados = std::make_shared<report::TableData>(QStringList{sr("Numero")});
    // Only the number goes into the data set, which here serves to give one detail band per
    // expense. The printed values come from the parallel list below, so both must keep the same
    // order.
    for (const LinhaReciboDebite& l : lista) dados->addRow({l.numero});
    rel->setData(dados);
    const Linhas linhas = std::make_shared<const QList<LinhaReciboDebite>>(lista);
    const qreal largura = rel->contentWidth();
    // The dollar mask needs both the English layout and the profile's dolarIngles; Portuguese
    // receipts ignore that flag.
    const QString mascara = ingles && p.dolarIngles ? sr(" US$ ###,###,##0.00") : sr("  ###,###,##0.00");
    const QFont fNome(sr("Arial"), 12, QFont::Bold);
    const QFont fTitulo(sr("Arial"), 14, QFont::Bold);
    const QFont fRotulo(sr("Arial"), 8, QFont::Bold);
    const QFont fValor(sr("Arial"), 8);
    const QFont fAviso(sr("Arial"), 14, QFont::Bold);

    // The whole receipt is one detail band of the page, so every row's title
    // and values are its own.
    report::Band& det = rel->detail();
    det.height = 277 - 1;
    // L is captured by copy; it holds just pointers to string literals, so it stays valid when the
    // title is evaluated during printing. A fixed title wins for all rows, otherwise type "A"
    // prints as Adiantamento and any other type as Debite.
    const auto titulo = daLinha(linhas, [L](const LinhaReciboDebite& l) {
        if (*L.titulo) return QVariant(sr(L.titulo));
        return QVariant(l.tipo == QLatin1String("A") ? sr("Adiantamento") : sr("Debite"));
    });
    const QString moeda = o.moeda.isEmpty() ? QString() : sr("Moeda : ") + o.moeda;

    // One copy's header at `topo`: logo, firm name, title, print time and
    // currency; answers the height it takes.
    const auto cabecalho = [&](qreal topo, bool superior) {
        // Elements are addressed relative to this index because the lower copy's header comes
        // after all of the upper copy. From here the order is firm name, title, print time,
        // currency, logo (+0 to +4); inserting or reordering one means changing the offsets below.
        const std::size_t primeiro = det.elements.size();
        det.label({0, topo + pxr(6), largura, 6}, c.empresa, fNome, Qt::AlignCenter);
        det.computed({0, topo + pxr(38), largura, 7}, titulo).font = fTitulo;
        det.elements.back().align = Qt::AlignCenter;
        det.label({2, topo + pxr(56), 90, 4}, sr(L.impresso) + sr("[DATETIME]"), fValor);
        det.label({largura - 62, topo + pxr(56), 60, 4}, moeda, fValor, Qt::AlignRight | Qt::AlignVCenter);
        det.image({2, topo + 1, 30, 15}, c.logo);
        // References into the vector are taken only once the five elements exist, since a later
        // addition could reallocate it and leave them dangling.
        std::vector<report::Element>& e = det.elements;
        // A scratch band collects the header's height, so placing the logo does not change the
        // height of the real detail band.
        report::Band medida;
        report::Element& imagem = e[primeiro + 4];
        if (superior) {
            // The tops listed match the title, the print time and the currency as laid out above;
            // the fourth slot has no text here, hence nullptr and 0.
            core::PosicionaLogoRelatorio(imagem, medida, e[primeiro], {&e[primeiro + 1], &e[primeiro + 2], &e[primeiro + 3], nullptr},
                                         {pxr(38), pxr(56), pxr(56), 0}, pxr(6), pxr(90), c.posicao);
        } else {
            // The lower copy keeps its designed places; the logo takes the
            // settings row's left edge and size.
            medida.height = pxr(90);
            // For this copy usar 1 shows logo and firm name, 2 the logo alone, and any other value
            // the name alone.
            imagem.visible = c.posicao.usar == 1 || c.posicao.usar == 2;
            if (imagem.visible)
                imagem.rect = QRectF(pxr(c.posicao.esquerda), topo + 1, pxr(c.posicao.largura), pxr(c.posicao.altura));
            e[primeiro].visible = c.posicao.usar != 2;
            if (p.semLogoInferior) imagem.visible = false;
        }
        // Comes last so that a missing picture hides the image whatever either branch decided.
        if (c.logo.isNull()) imagem.visible = false;
        return medida.height;
    };

    // One copy's body below its header at `base`, framed from `topo`; the
    // description at 37 pixels, 55 (upper) or 58 (lower) below the folder
    // reference. Answers where the copy ends.
    const bool numeroProprio = o.comNumeroProprio && *L.numeroProprio;
    // These options are copied into locals because the row closures run after this function has
    // returned, when references to o or p might no longer be valid.
    const bool contratoMarvik = p.contratoMarvik;
    const bool contaDescricao = o.descricaoConta;
    const bool cliente = o.valorCliente;
    const auto corpo = [&](qreal topo, qreal base, bool superior) {
        // Caption and value share the width w: the caption takes wl, then comes a 1 mm gap, then
        // the value. With x 2, w 125 and wl 18 the value starts at 21 and ends at 127. The
        // returned pointer serves to set a mask at once; the next element added may invalidate it.
        const auto linha = [&](qreal y, qreal x, qreal w, const char* legenda, report::Expression valor, qreal wl = 30) {
            det.label({x, base + y, wl, 4}, sr(legenda), fRotulo);
            det.computed({x + wl + 1, base + y, w - wl - 1, 4}, std::move(valor)).font = fValor;
            return &det.elements.back();
        };
        // razao stands alone when the chosen account text is empty, so no trailing space is
        // printed.
        linha(pxr(2), 2, 125, L.debito, daLinha(linhas, [contaDescricao](const LinhaReciboDebite& l) {
                  const QString conta = contaDescricao ? l.contaDescricao : l.conta;
                  return QVariant(conta.isEmpty() ? l.razao : l.razao + QStringLiteral(" ") + conta);
              }), 18);
        linha(pxr(2), 130, largura - 132, L.numero,
              daLinha(linhas, [](const LinhaReciboDebite& l) { return QVariant(l.numero); }), 18);
        linha(pxr(19), 2, largura - 4, L.tipo, daLinha(linhas, [ingles](const LinhaReciboDebite& l) {
                  return QVariant(ingles ? l.tipoDescricaoIng : l.tipoDescricao);
              }));
        if (numeroProprio)
            linha(pxr(37), 2, largura - 4, L.numeroProprio,
                  daLinha(linhas, [](const LinhaReciboDebite& l) { return QVariant(l.refCliente); }), 60);
        const qreal yDesc = pxr(numeroProprio ? (superior ? 55 : 58) : 37);
        const qreal altDesc = pxr(ingles && contratoMarvik ? 170 : 60);
        det.label({2, base + yDesc, 30, 4}, sr(L.descricao), fRotulo);
        report::Element& desc = det.computed({33, base + yDesc, largura - 35, altDesc},
                                             daLinha(linhas, [](const LinhaReciboDebite& l) { return QVariant(l.obs); }));
        desc.font = fValor;
        desc.wrap = true;
        desc.align = Qt::AlignLeft | Qt::AlignTop;
        // Everything below hangs from y0, so a moved or taller description shifts the remaining
        // lines along. Without the own number and with the 60-pixel description, y0 is 37 + 60 + 4
        // = 101 pixels.
        const qreal y0 = yDesc + altDesc + pxr(4);
        linha(y0, 2, 120, superior ? L.creditarSuperior : L.creditarInferior,
              daLinha(linhas, [](const LinhaReciboDebite& l) { return QVariant(l.advogadoNome); }));
        const char* advogado = p.mascaraReais && !ingles ? "Responsável :" : L.advogado;
        // The 31 covers linha's 30 mm caption and 1 mm gap, leaving exactly 345 pixels for the
        // name; the other case leaves 89 mm.
        const qreal larguraNome = p.quantidadeDravik && !ingles ? pxr(345) + 31 : 120;
        linha(y0 + pxr(17), 2, larguraNome, advogado,
              daLinha(linhas, [](const LinhaReciboDebite& l) { return QVariant(l.advServNome); }));
        linha(y0 + pxr(34), 2, larguraNome, L.solicitante,
              daLinha(linhas, [](const LinhaReciboDebite& l) { return QVariant(l.solicitante); }));
        linha(y0 + pxr(51), 2, 70, L.data, daLinha(linhas, [](const LinhaReciboDebite& l) { return QVariant(l.data); }))
            ->mask = sr("dd/MM/yyyy");
        linha(y0 + pxr(51), 75, 90, L.setor,
              daLinha(linhas, [](const LinhaReciboDebite& l) { return QVariant(l.setorDescricao); }), 15);
        linha(y0 + pxr(68), 2, 70, L.valor, daLinha(linhas, [cliente](const LinhaReciboDebite& l) {
                  return QVariant::fromValue(ValoresReciboDebite(l, cliente).valor);
              }))->mask = mascara;
        // Quantity and unit value share the amount's line, starting at 75 mm, just right of the
        // amount, which ends at 72.
        if (p.quantidadeDravik && !ingles) {
            linha(y0 + pxr(68), 75, 40, "Qtd. :",
                  daLinha(linhas, [](const LinhaReciboDebite& l) { return QVariant(l.quantidade); }), 12)
                ->mask = sr("#,##0.####");
            // Taken from the same call and flag as the amount, so both figures are the client's or
            // both the lawyer's.
            linha(y0 + pxr(68), 118, 60, "Val Unt :", daLinha(linhas, [cliente](const LinhaReciboDebite& l) {
                      return QVariant::fromValue(ValoresReciboDebite(l, cliente).valorUnitario);
                  }), 16)->mask = mascara;
        }
        // Each receipt's own status, whatever the screen's current record.
        det.label({largura - 70, base + y0 + pxr(34), 66, 8}, sr(L.naoCobrar), fAviso, Qt::AlignRight | Qt::AlignVCenter)
            .printIf = [linhas](const report::Context& x) {
            return x.row >= 0 && x.row < linhas->size() && linhas->at(x.row).status == 2;
        };
        if (contratoMarvik)
            linha(y0 + pxr(85), 2, largura - 4, L.contrato,
                  daLinha(linhas, [](const LinhaReciboDebite& l) { return QVariant(l.contrato); }), 18);
        // The contract line adds 16 pixels (104 against 88) before the closing rule.
        const qreal fim = base + y0 + pxr(contratoMarvik ? 104 : 88);
        det.line(0, fim, largura, fim, 0.1);
        det.label({0, fim + 0.5, largura, 4}, c.rodape, fValor, Qt::AlignCenter);
        // The frame waits until the end is known: it runs from the header's top to 5 mm below the
        // rule, enclosing the footer text, and that bottom edge is what the caller gets back.
        det.box({0, topo, largura, fim + 5 - topo}, 0.3);
        return fim + 5;
    };

    // The header is evaluated as an argument and is therefore built before the body, which starts
    // at the height it returns.
    const qreal fimSuperior = corpo(0, cabecalho(0, true), true);
    const std::size_t inicioInferior = det.elements.size();
    const qreal topoInferior = fimSuperior + 4;
    // The header's height is relative to its own top, so topoInferior is added to get the body's
    // base on the page.
    corpo(topoInferior, topoInferior + cabecalho(topoInferior, false), false);
    // The lower copy is built in full and then hidden from its first index on, leaving the upper
    // copy's elements untouched.
    if (p.somenteViaSuperior)
        for (std::size_t i = inicioInferior; i < det.elements.size(); ++i) det.elements[i].visible = false;
    return rel;
}

} // namespace

std::unique_ptr<report::BandedReport> QuickRep1(const QList<LinhaReciboDebite>& linhas, const OpcoesReciboDebite& o,
                                                const CabecalhoDebite& c)
{
    return montaRecibo(linhas, o, c, false);
}

// The English flag changes more than captions: it also takes the English type description, allows
// the dollar mask and leaves out quantity and unit value.
std::unique_ptr<report::BandedReport> relating(const QList<LinhaReciboDebite>& linhas, const OpcoesReciboDebite& o,
                                               const CabecalhoDebite& c)
{
    return montaRecibo(linhas, o, c, true);
}

} // namespace lavrix::expenses
