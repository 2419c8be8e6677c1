// Models 2 to 5 of the case-folder report: the movement report of model 2
// (QuickRep5, and Yelvar's model 5), the process report of model 3
// (repOstrem, and Ulmo-BH's model 4 with its financial blocks) and Yelvar's
// follow-up report of model 4 (repYelvar). Their headers always show the
// logo.
#include "reports/reports/blocosrelproc.h"
#include "reports/reports/layoutsrelproc.h"
#include "reports/rules/comportamentorelproc.h"

namespace lavrix::reports {

namespace {

// Decodes the literal as UTF-8, so accented captions come out right whatever the locale. Source
// files must stay saved in UTF-8.
QString tMod(const char* t) { return QString::fromUtf8(t); }

// Names a client only when the report is filtered by client, because an unfiltered list may mix
// several. The emptiness test must come before first(), which needs a non-empty list; in either
// empty case the header prints a blank name.
QString primeiroClienteRelProc(const AmbienteRelProc& a)
{
    return a.filtro.cliente.isEmpty() || a.pastas->isEmpty() ? QString() : a.pastas->first().Cliente_Calc;
}

} // namespace

// Builds the header and footer once, then walks the folders in list order and hands each one to
// the paginator as a series of closed blocks: main data, claims, status, movements. yelvar2
// changes only the place caption and the rows from the claim value to the client's role; the rest
// of the layout is shared. The caller owns the returned report.
std::unique_ptr<PaginadorRelProc> QuickRep5(const AmbienteRelProc& a, bool yelvar2)
{
    const LegendasRelProc leg = LegendasDoRelProc(a.perfil, a.projetos);
    const QString titulo = tMod("Relatório de Movimentação Processual");
    auto r = std::make_unique<PaginadorRelProc>(titulo, QPageLayout::Portrait);
    const qreal w = r->largura();
    // A reference into the report, so everything added to h below lands directly in the printed
    // header.
    report::Band& h = r->cabecalho;
    const qreal fimLogo = LogoSempreRelProc(h, a.empresa);
    BlocoRelProc cb(w, 9);
    cb.y = 1;
    cb.rotulo(0, w, a.empresa.nome, true, Qt::AlignHCenter | Qt::AlignVCenter);
    cb.avanca();
    cb.rotulo(0, w, titulo, true, Qt::AlignHCenter | Qt::AlignVCenter);
    cb.avanca();
    // The subtitle takes a line only when there is one, so the lines below move up without it.
    if (!a.filtro.subtitulo.isEmpty()) {
        cb.rotulo(0, w, a.filtro.subtitulo, false, Qt::AlignHCenter | Qt::AlignVCenter);
        cb.avanca();
    }
    // Uses the system date at build time, not a date from the data, so the same folders built on
    // another day show another date.
    cb.rotulo(0, w, tMod("Atualizado até ") + DataRelProc(QDate::currentDate()), false, Qt::AlignHCenter | Qt::AlignVCenter);
    cb.avanca();
    cb.par(0, 16, tMod("Cliente:"), w - 16, primeiroClienteRelProc(a));
    cb.avanca();
    // The text starts at the top of the header, level with the logo, so either may end lower. The
    // rule goes below the lower one: with text down to 30 and the logo down to 35, it is drawn
    // from 36.
    cb.y = qMax(cb.y, fimLogo + 1);
    cb.traco();
    cb.y += 1;
    const report::Band corpo = cb.fecha();
    // The text is appended element by element because h already went through the logo step;
    // assigning corpo to h would replace what that step put there. The height is then taken from
    // corpo, whose y was already pushed past the logo.
    for (const report::Element& e : corpo.elements) h.elements.push_back(e);
    h.height = corpo.height;
    r->rodape = RodapeEnderecoRelProc(w, a.empresa.endereco);

    // a.pastas must point to a list that lives through this call. An empty list gives a report
    // with header and footer but no folder blocks.
    const QList<PastaRelProc>& pastas = *a.pastas;
    const qreal c = 32;
    for (int i = 0; i < pastas.size(); ++i) {
        const PastaRelProc& p = pastas[i];
        const LinhaRelProc& l = p.linha;
        // The detail callback is optional and gets the folder's position in a.pastas, so the list
        // must keep its order. Without a callback the folder still prints, with empty detail
        // lists.
        const DetalhesRelProc d = a.detalhes ? a.detalhes(i) : DetalhesRelProc();
        BlocoRelProc b(w, 9);
        b.y = 1;
        b.rotulo(0, w, leg.processoNo + QLatin1Char(' ') + p.Processo_Calc, true);
        b.avanca();
        // memo returns the number of lines the text took, and avanca moves down by that many, so
        // the next row clears a wrapped description.
        b.avanca(b.memo(0, w, TxtRelProc(l, "Descricao")));
        b.y += 1;
        b.par(0, c, tMod("Partes:"), w - c, p.Cliente_Calc);
        b.avanca();
        for (const LinhaRelProc& x : d.litisconsortes) {
            b.par(0, c, tMod("Litisconsorte:"), w - c, x.texto(tMod("Razao")));
            b.avanca();
        }
        // A caption and a memo at the same y replace par here, because the other party's text may
        // wrap. Only the memo's line count moves the position.
        b.rotulo(0, c, tMod("Outra Parte:"), true);
        b.avanca(b.memo(c, w - c, p.OutraParteTratado));
        b.par(0, c, tMod("Tipo de Ação:"), w - c, TxtRelProc(l, "TipoP"));
        b.avanca();
        b.par(0, c, yelvar2 ? tMod("Vara/Comarca:") : tMod("Localização:"), w - c, p.Localizacao_Calc);
        b.avanca();
        b.par(0, c, tMod("Data de início:"), w - c, p.Data_Calc);
        b.avanca();
        if (yelvar2) {
            b.par(0, c, tMod("Valor da causa:"), w - c, p.calc_valor_yelvar);
            b.avanca();
            b.par(0, c, tMod("Valor corrigido:"), w - c, p.calc_valorc_yelvar);
            b.avanca();
            // The calculated role wins; the raw TipoDemanda fills in when it is empty.
            b.par(0, c, tMod("Papel do cliente:"), w - c, p.calc_clientetipo.isEmpty() ? TxtRelProc(l, "TipoDemanda") : p.calc_clientetipo);
        } else {
            b.par(0, c, tMod("Valor da causa:"), w - c, p.val_causa_calc);
            b.avanca();
            b.par(0, c, tMod("Valor em risco:"), w - c, p.val_risco_calc);
        }
        // Closes the last row of whichever branch ran, since both leave it open. A row added at
        // the end of a branch needs an avanca before it, not after.
        b.avanca();
        if (leg.ativoPassivo) {
            b.par(0, c, tMod("Ativo/Passivo:"), w - c, TxtRelProc(l, "ativopassivo"));
            b.avanca();
        }
        r->poe(b.fecha());
        // Called once per folder, not once per block, so the count follows folders however many
        // blocks each one prints.
        r->contaDetalhe();
        // The claims take no room without objects.
        if (!d.objetos.isEmpty()) {
            BlocoRelProc o(w, 9);
            // There is no avanca after the caption, so the first claim prints beside it and the
            // later ones line up below that claim.
            o.rotulo(0, c, tMod("Pedidos:"), true);
            for (const LinhaRelProc& x : d.objetos) {
                QString t = x.texto(tMod("Descricao_Calc"));
                // The dash appears only with a second text: "Horas extras" and "50%" give "Horas
                // extras - 50%", while "Horas extras" alone stays as it is.
                if (!x.texto(tMod("DescricaoObj")).isEmpty()) t += tMod(" - ") + x.texto(tMod("DescricaoObj"));
                o.avanca(o.memo(c, w - c, t));
            }
            r->poe(o.fecha());
        }
        // This block goes out for every folder, so the movement caption prints even when no
        // movements follow.
        BlocoRelProc f(w, 9);
        f.par(0, c, leg.relacionadosMovimentacao, w - c, p.calc_apenso);
        f.avanca();
        f.par(0, c, leg.probPerda, w - c, TxtRelProc(l, "Psucesso"));
        f.avanca();
        f.par(0, c, tMod("Fase atual:"), w - c, TxtRelProc(l, "FaseP"));
        f.avanca();
        f.rotulo(0, c, tMod("Movimentação:"), true);
        f.avanca();
        r->poe(f.fecha());
        // Each movement is handed over as a block of its own, its height set by its own wrapped
        // description.
        for (const LinhaRelProc& m : d.movimentos) {
            BlocoRelProc mb(w, 9);
            mb.rotulo(0, 22, DataRelProc(m, "Data"));
            mb.avanca(mb.memo(22, w - 22, m.texto(tMod("Descricao"))));
            r->poe(mb.fecha());
        }
        // Runs after each folder, the last one included, so no two folders share a page.
        r->novaPagina();
    }
    return r;
}

// Follows the same course as QuickRep5, header once and then blocks per folder, but captions the
// two parties by their role in the case. The profile matters twice: "Ostrem" takes its roles from
// a.papeis, and "Velden" takes its object text from the detail rows.
std::unique_ptr<PaginadorRelProc> repOstrem(const AmbienteRelProc& a)
{
    const LegendasRelProc leg = LegendasDoRelProc(a.perfil, a.projetos);
    const QString titulo = tMod("    Relatório Processual");
    auto r = std::make_unique<PaginadorRelProc>(titulo, QPageLayout::Portrait);
    const qreal w = r->largura();
    report::Band& h = r->cabecalho;
    const qreal fimLogo = LogoSempreRelProc(h, a.empresa);
    // The header is the logo's bottom + 42 high, its title 34 above the bottom.
    h.height = fimLogo + PxRelProc(42);
    h.label(QRectF(0, h.height - PxRelProc(34), w, 7), titulo, FonteRelProc(13, true), Qt::AlignLeft | Qt::AlignVCenter);
    h.label(QRectF(w - 45, 0, 45, 4), QStringLiteral("Pag. [PAGE]"), FonteRelProc(7), Qt::AlignRight | Qt::AlignVCenter);
    r->rodape = RodapeEnderecoRelProc(w, a.empresa.endereco);

    const QList<PastaRelProc>& pastas = *a.pastas;
    const qreal c = 40;
    for (int i = 0; i < pastas.size(); ++i) {
        const PastaRelProc& p = pastas[i];
        const LinhaRelProc& l = p.linha;
        const DetalhesRelProc d = a.detalhes ? a.detalhes(i) : DetalhesRelProc();
        PartesOstrem partes = PartesPorPapelRelProc(TxtRelProc(l, "TipoDemanda"));
        // For this profile the roles derived above are dropped whole. The client starts as "Réu"
        // and the other party as "Autor", and a match in a.papeis replaces both.
        if (a.perfil == QLatin1String("Ostrem")) {
            partes = PartesOstrem{tMod("Réu"), tMod("Autor"), false};
            // The key is trimmed and lowercased, so " Recorrente " looks up "recorrente". Keys in
            // a.papeis must be stored in that form or they are never found, and the defaults stay.
            const auto it = a.papeis.constFind(TxtRelProc(l, "TipoDemanda").trimmed().toLower());
            if (it != a.papeis.cend()) {
                partes.cliente = it->first;
                partes.outraParte = it->second;
            }
        }
        BlocoRelProc b(w, 9);
        b.y = 1;
        b.par(0, c, tMod("Pasta"), 60, p.codigo());
        b.par(110, 20, tMod("Status"), w - 130, TxtRelProc(l, "Status"));
        b.avanca();
        b.par(0, c, leg.responsavelOstrem, w - c, TxtRelProc(l, "NomeAdv"));
        b.avanca();
        b.par(0, c, leg.clienteOstrem, w - c, TxtRelProc(l, "NomeCli").isEmpty() ? p.Cliente_Calc : TxtRelProc(l, "NomeCli"));
        b.avanca();
        b.par(0, c, tMod("Tipo de Ação"), w - c, TxtRelProc(l, "TipoP"));
        b.avanca();
        b.par(0, c, partes.cliente, w - c, p.Cliente_Calc);
        b.avanca();
        b.rotulo(0, c, partes.outraParte, true);
        // The band grows for a long other party (ExpandeBandaOutraParte);
        // unchecked, the text keeps its one-line element and the design.
        const bool inteira = a.filtro.outraParteCompleta;
        const QString outraParte = inteira ? TxtRelProc(l, "OutraParte").trimmed() : p.OutraParteTratado;
        const AjusteBandaOstrem ajuste = inteira ? ExpandeBandaOutraParte(outraParte) : RestauraBandaOutraParte();
        const qreal passo = PxRelProc(ajuste.passoLinha);
        const int linhas = inteira ? b.memo(c, w - c, outraParte, true, passo) : b.memo(c, w - c, outraParte, false);
        // Adds only the room beyond the first line, since the avanca below supplies that one.
        // Three lines add two steps, unless the adjustment's own offset is larger.
        b.y += qMax(PxRelProc(ajuste.deslocamento), (linhas - 1) * passo);
        b.avanca();
        if (partes.tipoRecurso) {
            b.par(0, c, tMod("Tipo de Recurso"), w - c, TxtRelProc(l, "TipoP"));
            b.avanca();
        }
        static const char* const num[] = {"NumPrc1", "NumPrc2", "NumPrc3", "NumPrc4"};
        static const char* const trib[] = {"Tribunal_1", "Tribunal_2", "Tribunal_3", "Tribunal_4"};
        // All four instances print, filled or not. The first reads its court from "Tribunal", the
        // others from their numbered column.
        for (int k = 0; k < 4; ++k) {
            b.par(0, c, tMod("%1ª Instância").arg(k + 1), 60, TxtRelProc(l, num[k]));
            b.par(110, 14, tMod("Juízo"), w - 124, k == 0 ? TxtRelProc(l, "Tribunal") : TxtRelProc(l, trib[k]));
            b.avanca();
        }
        // Reads the column as a date, then as a date-time cut to its day. A null or unreadable
        // value gives an invalid QDate, which is passed on as it is.
        const auto data = [&](const char* col) {
            const QVariant v = l.valor(QString::fromLatin1(col));
            QDate dd = v.toDate();
            return dd.isValid() ? dd : v.toDateTime().date();
        };
        b.par(0, c, tMod("Data  do Ajuizamento"), w - c,
              DataRelProc(DataAjuizamentoRelProc(data("Dt_distr_1"), data("Dt_distr_2"), data("Dt_distr_3"))));
        b.avanca();
        b.par(0, c, leg.chancesPerda, w - c, TxtRelProc(l, "Psucesso"));
        b.avanca();
        b.par(0, c, tMod("Valor Atribuído à Causa"), w - c, ValorMoedaRelProc(TxtRelProc(l, "Moeda"), p.ValorCausa_Calc));
        b.avanca();
        b.rotulo(0, c, leg.objetoOstrem, true);
        QString objeto = TxtRelProc(l, "Obs");
        // Only the first object's description prints here, and it replaces Obs even when there are
        // no objects, leaving the field blank.
        if (a.perfil == QLatin1String("Velden")) objeto = d.objetos.isEmpty() ? QString() : d.objetos.first().texto(tMod("DescricaoObj"));
        b.avanca(b.memo(c, w - c, objeto));
        if (leg.ativoPassivo) {
            b.par(0, c, tMod("Ativo/Passivo"), w - c, TxtRelProc(l, "ativopassivo"));
            b.avanca();
        }
        // The height comes from the same ajuste that set the line step and offset above, so the
        // three must be changed together.
        r->poe(b.fecha(PxRelProc(ajuste.alturaBanda)));
        r->contaDetalhe();
        if (a.filtro.usaRelacionamento && !d.apensos.isEmpty()) {
            BlocoRelProc rel(w, 9);
            rel.rotulo(0, w, leg.relacionadosYelvar, true);
            rel.avanca();
            for (const LinhaRelProc& x : d.apensos) {
                rel.rotulo(0, 35, x.texto(tMod("CodigoC")));
                rel.rotulo(35, 45, x.texto(tMod("NumPrc1")));
                rel.rotulo(80, w - 80, x.texto(tMod("Descricao")));
                rel.avanca();
            }
            r->poe(rel.fecha());
        }
        // Printed for every folder, with or without movements; repYelvar leaves its heading out
        // when there are none.
        BlocoRelProc mt(w, 9);
        mt.rotulo(0, w, tMod("Movimentações Processuais"), true);
        mt.avanca();
        mt.traco();
        mt.y += 0.5;
        r->poe(mt.fecha());
        for (const LinhaRelProc& m : d.movimentos) {
            BlocoRelProc mb(w, 8);
            mb.rotulo(0, 22, DataRelProc(m, "Data"));
            mb.rotulo(22, 45, m.texto(tMod("CodMov")));
            // The three columns start at 0, 22 and 67, the last being 22 + 45; changing one width
            // means moving the columns after it.
            mb.avanca(mb.memo(67, w - 67, m.texto(tMod("Descricao"))));
            r->poe(mb.fecha());
        }
        r->novaPagina();
    }
    return r;
}

// Builds its header from measured positions instead of a text block, then prints per folder the
// main data, the movements and, on request, the objects with their values. Unlike the other two
// reports, it composes the address itself and uses it in both header and footer.
std::unique_ptr<PaginadorRelProc> repYelvar(const AmbienteRelProc& a)
{
    const LegendasRelProc leg = LegendasDoRelProc(a.perfil, a.projetos);
    const QString titulo = tMod("Relatório de acompanhamento processual");
    auto r = std::make_unique<PaginadorRelProc>(titulo, QPageLayout::Portrait);
    const qreal w = r->largura();
    report::Band& h = r->cabecalho;
    const qreal fimLogo = LogoSempreRelProc(h, a.empresa);
    // The height is at least 110 pixels and grows with the logo. The text is placed from the
    // bottom up, 92 pixels above it plus 1, so it starts at least 1 below the logo's end in both
    // cases.
    h.height = qMax(fimLogo + PxRelProc(92), PxRelProc(110));
    const qreal base = h.height - PxRelProc(92) + 1;
    h.label(QRectF(0, base, w, 6), a.empresa.nome, FonteRelProc(11, true), Qt::AlignHCenter | Qt::AlignVCenter);
    // join keeps empty parts, so a missing district leaves two spaces between street and city. A
    // full address reads like "Rua A Centro Recife - PE".
    const QString endereco = QStringList{a.empresa.rua, a.empresa.bairro, a.empresa.cidade}.join(QLatin1Char(' ')) + tMod(" - ") + a.empresa.uf;
    h.label(QRectF(0, base + 6, w, 5), endereco, FonteRelProc(8), Qt::AlignHCenter | Qt::AlignVCenter);
    h.label(QRectF(0, base + 13, w, 7), titulo, FonteRelProc(12, true), Qt::AlignHCenter | Qt::AlignVCenter);
    h.line(0, h.height - 0.5, w, h.height - 0.5, 0.3);
    r->rodape = RodapeEnderecoRelProc(w, endereco);

    const QList<PastaRelProc>& pastas = *a.pastas;
    const qreal c = 42;
    for (int i = 0; i < pastas.size(); ++i) {
        const PastaRelProc& p = pastas[i];
        const LinhaRelProc& l = p.linha;
        const DetalhesRelProc d = a.detalhes ? a.detalhes(i) : DetalhesRelProc();
        BlocoRelProc b(w, 8);
        b.y = 1;
        b.par(0, c, tMod("PASTA:"), 50, p.codigo());
        b.rotulo(100, w - 100, TxtRelProc(l, "TipoDemanda"), true);
        b.avanca();
        b.par(0, c, tMod("NÚMERO PRINCIPAL"), w - c, p.numprc_atu);
        b.avanca();
        // prconta_ext, when filled, takes the place of the client's name.
        b.par(0, c, tMod("CLIENTE"), w - c, p.prconta_ext.isEmpty() ? p.Cliente_Calc : p.prconta_ext);
        b.avanca();
        b.par(0, c, tMod("POSIÇÃO CLIENTE"), w - c, TxtRelProc(l, "TipoDemanda"));
        b.avanca();
        b.rotulo(0, c, tMod("CONTRÁRIO"), true);
        b.avanca(b.memo(c, w - c, p.OutraParteTratado));
        b.par(0, c, tMod("ÓRGÃO PRINCIPAL"), w - c, p.Orgao_principal);
        b.avanca();
        b.par(0, c, tMod("ADV. CLIENTE"), w - c, TxtRelProc(l, "NomeAdv"));
        b.avanca();
        b.par(0, c, tMod("TIPO DE AÇÃO"), w - c, TxtRelProc(l, "TipoP"));
        b.avanca();
        b.par(0, c, tMod("VALOR DA CAUSA"), w - c, ValorMoedaRelProc(TxtRelProc(l, "Moeda"), p.ValorCausa_Calc));
        b.avanca();
        if (leg.ativoPassivo) {
            b.par(0, c, tMod("ATIVO/PASSIVO"), w - c, TxtRelProc(l, "ativopassivo"));
            b.avanca();
        }
        r->poe(b.fecha());
        r->contaDetalhe();
        // Heading and rows stand or fall together, so a folder without movements shows no empty
        // section.
        if (!d.movimentos.isEmpty()) {
            BlocoRelProc mt(w, 8);
            mt.rotulo(0, w, tMod("MOVIMENTAÇÕES"), true);
            mt.avanca();
            r->poe(mt.fecha());
            for (const LinhaRelProc& m : d.movimentos) {
                BlocoRelProc mb(w, 8);
                mb.rotulo(0, 22, DataRelProc(m, "Data"));
                mb.avanca(mb.memo(22, w - 22, m.texto(tMod("Descricao"))));
                r->poe(mb.fecha());
            }
        }
        // Needs both the filter option and at least one object; the option alone prints no
        // heading.
        if (a.filtro.objetos && !d.objetos.isEmpty()) {
            BlocoRelProc ot(w, 8);
            ot.rotulo(0, w, leg.objetosYelvar, true);
            ot.avanca();
            ot.rotulo(0, 90, leg.objetoCabecalho, true);
            // The heading and the values below share the same right-aligned 40-wide column at the
            // margin, so their edges line up. Change both together.
            ot.rotulo(w - 40, 40, leg.valorProvavelDois, true, Qt::AlignRight | Qt::AlignVCenter);
            ot.avanca();
            // All objects go into one block with the headings, one line each without wrapping,
            // unlike the movements, which are handed over one by one.
            for (const LinhaRelProc& o : d.objetos) {
                ot.rotulo(0, 90, o.texto(tMod("Descricao_Calc")));
                ot.rotulo(w - 40, 40, ValorRelProc(MoedaDe(o, "ValorObj_Calc")), false, Qt::AlignRight | Qt::AlignVCenter);
                ot.avanca();
            }
            r->poe(ot.fecha());
        }
        r->novaPagina();
    }
    return r;
}

} // namespace lavrix::reports
