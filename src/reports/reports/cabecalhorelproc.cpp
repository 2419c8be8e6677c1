// The header, the footer and the choice of the case-folder report's
// layouts.
#include "reports/reports/layoutsrelproc.h"

namespace lavrix::reports {

QString TituloRunnerRelProc() { return QString::fromUtf8("RELATÓRIO DE PASTAS E PROCESSOS"); }

// The first five elements have fixed places in the band: 0 logo, 1 firm name, 2 title, 3 date, 4
// page. They are handed on by index, and what comes in outros starts at 5, so a new fixed label
// must go in before the extras and move that 5 along.
CabecalhoRelProc CabecalhoLogoRelProc(const EmpresaRelProc& e, const QString& titulo, qreal largura, int alturaBase,
                                      int esquerdaExtra, const QList<report::Element>& outros)
{
    using report::mmFromPixels;
    CabecalhoRelProc c;
    report::Band& b = c.banda;
    b.image(QRectF(0, 0, 20, 10), e.logo);
    b.label(QRectF(0, 0, largura, 6), e.nome, FonteRelProc(12, true), Qt::AlignHCenter | Qt::AlignVCenter);
    b.label(QRectF(0, 0, largura, 7), titulo, FonteRelProc(13, true), Qt::AlignHCenter | Qt::AlignVCenter);
    b.label(QRectF(largura - 45, 0, 45, 4), QStringLiteral("[DATE] [TIME]"), FonteRelProc(7), Qt::AlignRight | Qt::AlignVCenter);
    b.label(QRectF(largura - 45, 0, 45, 4), QStringLiteral("Pag. [PAGE]"), FonteRelProc(7), Qt::AlignRight | Qt::AlignVCenter);
    const qreal base = mmFromPixels(alturaBase);
    // Appended before references into b.elements are taken, since growing the list can move its
    // elements.
    for (const report::Element& o : outros) b.elements.push_back(o);
    core::PosicaoLogo p = e.logoPosicao;
    p.esquerda += esquerdaExtra;
    report::Element& img = b.elements[0];
    report::Element& firma = b.elements[1];
    core::PosicionaLogoRelatorio(img, b, firma, {&b.elements[2], &b.elements[3], &b.elements[4], nullptr},
                                 {mmFromPixels(48), mmFromPixels(15), mmFromPixels(15) + 4, 0}, mmFromPixels(15), base, p);
    // The placement runs without a logo too; the empty image is just hidden, which keeps the
    // indexes in step.
    if (e.logo.isNull()) img.visible = false;
    // How far the band has outgrown its design height. The extras move by the same amount: with a
    // base of 24 mm and a final height of 30 they go 6 mm lower.
    c.deslocamento = b.height - base;
    for (std::size_t i = 5; i < b.elements.size(); ++i) b.elements[i].rect.translate(0, c.deslocamento);
    // Added after the shift, because it is already measured from the final height.
    b.line(0, b.height - 0.5, largura, b.height - 0.5, 0.3);
    return c;
}

std::unique_ptr<PaginadorRelProc> MontaLayoutRelProc(LayoutRelProc layout, const AmbienteRelProc& a)
{
    std::unique_ptr<PaginadorRelProc> r;
    switch (layout) {
    case LayoutRelProc::Listagem: r = QuickRep1(a); break;
    case LayoutRelProc::Dossie: r = QuickRep2(a, false); break;
    case LayoutRelProc::DossiePirk: r = QuickRep2(a, true); break;
    case LayoutRelProc::Movimentacao: r = QuickRep5(a, false); break;
    case LayoutRelProc::Yelvar2: r = QuickRep5(a, true); break;
    case LayoutRelProc::Ostrem: r = repOstrem(a); break;
    case LayoutRelProc::UlmoModelo4: r = repUlmo(a); break;
    case LayoutRelProc::Yelvar: r = repYelvar(a); break;
    case LayoutRelProc::ParaExcel: r = QuickRep3(a); break;
    case LayoutRelProc::ListaMov: r = QuickRep4(a); break;
    case LayoutRelProc::ZephModelo4:
    case LayoutRelProc::OrvaneModelo4:
    case LayoutRelProc::VeldenModelo4:
    // These four have no paginator here, so callers must be ready for null.
    case LayoutRelProc::Etiquetas: return nullptr;
    }
    if (r) r->setDuplex(a.filtro.frenteVerso);
    return r;
}

} // namespace lavrix::reports
