// The case-folder report's listings: "Listagem" (QuickRep1) with its
// groups and summary, "Para Excel" (QuickRep3), one row per folder for the
// spreadsheet, and "Lista Mov." (QuickRep4), each folder with its movements.
#include "reports/reports/blocosrelproc.h"
#include "reports/reports/layoutsrelproc.h"

namespace lavrix::reports {

namespace {

// Reads the literal as UTF-8, which the accented captions need. The same helper also makes the
// field names used for lookups.
QString tLis(const char* t) { return QString::fromUtf8(t); }

// The group key of "Listar por:"; empty: no groups.
QString colunaGrupoRelProc(OrdemRelProc ordem)
{
    // The names returned are fields of the folder row. QuickRep1 compares them between
    // neighbouring rows only, so the folders must arrive sorted by the chosen field; a value that
    // comes back later would start a second group with its own total.
    switch (ordem) {
    case OrdemRelProc::Cliente: return tLis("Cliente");
    case OrdemRelProc::StatusProcesso: return tLis("StatusPrc");
    case OrdemRelProc::Responsavel: return tLis("Advogado");
    case OrdemRelProc::PossibPerda: return tLis("Psucesso");
    default: return {};
    }
}

report::Element rotuloCabecalhoRelProc(qreal x, qreal y, qreal w, const QString& t)
{
    // Built by hand rather than through a block because these captions are handed to
    // CabecalhoLogoRelProc, which takes loose elements.
    report::Element e;
    e.kind = report::ElementKind::Label;
    e.rect = QRectF(x, y, w, 4);
    e.text = t;
    e.font = FonteRelProc(7, true);
    return e;
}

} // namespace

std::unique_ptr<PaginadorRelProc> QuickRep1(const AmbienteRelProc& a)
{
    // The report is built in one pass over the folders: each prints its block, then its related
    // folders if asked for, then adds to the sums, and a group total follows when the next folder
    // has another key. a.pastas must be set, since it is dereferenced without a test, while the
    // detail reader may be empty. With no folders the loop does not run and the summary shows 0
    // occurrences.
    const LegendasRelProc leg = LegendasDoRelProc(a.perfil, a.projetos);
    const QString titulo = a.projetos ? tLis("Listagem de Pastas/Projetos") : tLis("Listagem de Pastas/Processos");
    auto r = std::make_unique<PaginadorRelProc>(titulo, QPageLayout::Landscape);
    const qreal w = r->largura();
    const QString probPerda = leg.probPerda;
    // The columns: folder, description, client, lawyer, loss, the two values.
    const qreal xs[] = {0, 48, 118, 168, 200, 225, 253};
    // Two caption rows, 16 pixels apart, mirror the two text rows each folder prints below, and
    // both use the column starts in xs. Moving a column means changing xs, not the single calls.
    const qreal ys = PxRelProc(74), yt = PxRelProc(90);
    QList<report::Element> legendas{
        rotuloCabecalhoRelProc(xs[0], ys, 48, tLis("Pasta           :")), rotuloCabecalhoRelProc(xs[1], ys, 70, tLis("Descrição   :")),
        rotuloCabecalhoRelProc(xs[2], ys, 50, tLis("Cliente :")), rotuloCabecalhoRelProc(xs[3], ys, 32, tLis("Respons.    :")),
        rotuloCabecalhoRelProc(xs[4], ys, 25, probPerda), rotuloCabecalhoRelProc(xs[5], ys, 28, tLis("Valor Causa:")),
        rotuloCabecalhoRelProc(xs[6], ys, 28, leg.valorProvavelDois), rotuloCabecalhoRelProc(xs[0], yt, 48, leg.tribunalListagem),
        rotuloCabecalhoRelProc(xs[1], yt, 70, leg.varaListagem), rotuloCabecalhoRelProc(xs[2], yt, 50, leg.identificador),
        rotuloCabecalhoRelProc(xs[3], yt, 80, tLis("Outra Parte :"))};
    // The captions go in with the header instead of being added afterwards, so that they move down
    // with the band when the logo makes it taller.
    r->cabecalho = CabecalhoLogoRelProc(a.empresa, titulo, w, 115, 210, legendas).banda;
    BlocoRelProc rb(w, 7);
    rb.traco();
    // The rule is drawn at the top of the block first, and the address then starts 0.8 mm under
    // it.
    rb.y = 0.8;
    rb.rotulo(0, w, a.empresa.endereco, false, Qt::AlignHCenter | Qt::AlignVCenter);
    rb.avanca();
    r->rodape = rb.fecha();

    const QString grupo = colunaGrupoRelProc(a.filtro.ordem);
    const QList<PastaRelProc>& pastas = *a.pastas;
    int ocorrencias = 0;
    // Two pairs of sums run side by side. causa and provavel add the row's own ValorCausa and
    // ValorPCausa and are cleared at each group; causaCalc and provavelCalc add the calculated
    // values shown on the folder lines and run on to the summary.
    Currency causa, provavel, causaCalc, provavelCalc;
    int totalPastas = 0;
    // Works on the sums above by reference. It prints them first and clears them last, so the next
    // folder starts a new group from zero; totalPastas is left alone because the summary needs the
    // whole count.
    const auto rodapeGrupo = [&] {
        BlocoRelProc b(w);
        b.traco();
        b.y = 0.8;
        b.par(0, 28, tLis("Total de Ocorr.:"), 20, QString::number(ocorrencias));
        b.rotulo(xs[4], 25, tLis("Valor Total:"), true);
        b.rotulo(xs[5], 28, causa.toBr(2), false, Qt::AlignRight | Qt::AlignVCenter);
        b.rotulo(xs[6], 28, provavel.toBr(2), false, Qt::AlignRight | Qt::AlignVCenter);
        b.avanca();
        b.y += 1;
        r->poe(b.fecha());
        ocorrencias = 0;
        causa = provavel = Currency();
    };
    for (int i = 0; i < pastas.size(); ++i) {
        const PastaRelProc& p = pastas[i];
        const LinhaRelProc& l = p.linha;
        const QString moeda = TxtRelProc(l, "Moeda");
        BlocoRelProc b(w, 7);
        b.y = 0.5;
        // The folder code and the process number share the 48 mm of the first column, 24 mm each.
        b.rotulo(xs[0], 24, p.codigo());
        b.rotulo(24, 24, p.numprc_atu);
        b.rotulo(xs[2], 50, p.Cliente_Calc);
        b.rotulo(xs[3], 32, TxtRelProc(l, "NomeAdv"));
        b.rotulo(xs[4], 25, TxtRelProc(l, "Psucesso"));
        b.rotulo(xs[5], 28, ValorMoedaRelProc(moeda, p.ValorCausa_Calc), false, Qt::AlignRight | Qt::AlignVCenter);
        b.rotulo(xs[6], 28, ValorMoedaRelProc(moeda, p.ValorPCausa_Calc), false, Qt::AlignRight | Qt::AlignVCenter);
        // The memo wraps and reports how many lines it took, and the block moves down by that
        // many. It has to be placed before the advance so that it starts on the same line as the
        // other fields: a three-line description pushes the court line down by three lines.
        const int linhasDesc = b.memo(xs[1], 68, TxtRelProc(l, "Descricao"));
        b.avanca(linhasDesc);
        // The correction text gets a line of its own under the values only when there is one, so
        // folders without it stay shorter.
        if (!p.DescricaoCorrecao_Calc.isEmpty()) {
            b.rotulo(xs[5], w - xs[5], p.DescricaoCorrecao_Calc);
            b.avanca();
        }
        b.rotulo(xs[0], 48, TxtRelProc(l, "Tribunal"));
        b.rotulo(xs[1], 70, TxtRelProc(l, "Varas"));
        b.rotulo(xs[2], 50, TxtRelProc(l, "RefCliente"));
        // The other party is the memo of this second row, so its line count sets where the block
        // ends.
        b.avanca(b.memo(xs[3], w - xs[3], p.OutraParteTratado));
        b.y += 0.5;
        r->poe(b.fecha());
        r->contaDetalhe();
        // The reader is called only with the option on, which spares a run without it the detail
        // lookup for every folder. It takes the folder's index in the list, not its code.
        if (a.filtro.usaRelacionamento && a.detalhes) {
            const DetalhesRelProc d = a.detalhes(i);
            if (!d.apensos.isEmpty()) {
                BlocoRelProc t(w, 7);
                t.rotulo(4, 60, tLis("Relacionamento(s)"), true);
                t.avanca();
                r->poe(t.fecha());
                // The related rows are laid out more loosely than the folder rows: the offsets
                // added to xs put their last four fields at 94, 166, 218 and 250 mm.
                for (const LinhaRelProc& x : d.apensos) {
                    BlocoRelProc rb2(w, 7);
                    rb2.rotulo(4, 30, x.texto(tLis("CodigoC")));
                    rb2.rotulo(34, 30, x.texto(tLis("DescricaoCorrecao_Calc")));
                    rb2.rotulo(64, 30, x.texto(tLis("NumPrc1")));
                    rb2.rotulo(xs[1] + 46, 70, x.texto(tLis("Descricao")));
                    rb2.rotulo(xs[2] + 48, 50, x.texto(tLis("NomeCli")));
                    rb2.rotulo(xs[3] + 50, 30, x.texto(tLis("Advogado")));
                    rb2.rotulo(xs[5] + 25, 28, x.texto(tLis("Psucesso")));
                    rb2.avanca();
                    r->poe(rb2.fecha());
                }
            }
        }
        ++ocorrencias;
        ++totalPastas;
        // The sums are updated before the group test, so the total printed for a group includes
        // the folder that closes it.
        causa += MoedaDe(l, "ValorCausa");
        provavel += MoedaDe(l, "ValorPCausa");
        causaCalc += p.ValorCausa_Calc;
        provavelCalc += p.ValorPCausa_Calc;
        // A group ends at the last folder or where the next one has another key. The test for the
        // last folder stands first so that pastas[i + 1] is not read past the end. Keys A, A, B
        // print a total of 2 after the second folder and a total of 1 after the third.
        const bool fimGrupo = !grupo.isEmpty() &&
                              (i == pastas.size() - 1 || pastas[i + 1].linha.texto(grupo) != l.texto(grupo));
        if (fimGrupo) rodapeGrupo();
    }
    // The summary on its own page.
    r->novaPagina();
    BlocoRelProc s(w, 8);
    // The summary uses the calculated sums and the overall count, which the group totals never
    // reset.
    s.y = 2;
    s.par(0, 30, tLis("Total de Ocorr.:"), 20, QString::number(totalPastas));
    s.rotulo(xs[4], 25, tLis("Valor Total:"), true);
    s.rotulo(xs[5], 28, causaCalc.toBr(2), false, Qt::AlignRight | Qt::AlignVCenter);
    s.rotulo(xs[6], 28, provavelCalc.toBr(2), false, Qt::AlignRight | Qt::AlignVCenter);
    s.avanca();
    r->poe(s.fecha());
    return r;
}

std::unique_ptr<PaginadorRelProc> QuickRep3(const AmbienteRelProc& a)
{
    // The columns are collected first, each as a caption with a function that reads its value, and
    // only then are the header and the rows laid out from that one list. A column is therefore
    // added or removed in a single place, and its caption and values cannot drift apart.
    const FiltroRelProc& f = a.filtro;
    const LegendasRelProc leg = LegendasDoRelProc(a.perfil, a.projetos);
    auto r = std::make_unique<PaginadorRelProc>(tLis("Listagem de Pastas/Processos"), QPageLayout::Landscape, QMarginsF(4, 6, 4, 6));
    const qreal w = r->largura();
    struct ColunaExcel {
        QString legenda;
        std::function<QVariant(const PastaRelProc&, const DetalhesRelProc&)> valor;
    };
    // These helpers make a reader for one named field. They keep the bare pointer they are given,
    // so the name must be a string literal or something else that outlives the column list.
    const auto txt = [](const char* c) {
        return [c](const PastaRelProc& p, const DetalhesRelProc&) { return QVariant(p.linha.texto(QString::fromLatin1(c))); };
    };
    const auto data = [](const char* c) {
        return [c](const PastaRelProc& p, const DetalhesRelProc&) {
            // The field may hold a date, a date with time, or text. Whatever gives no valid date
            // becomes a null value, so the cell stays empty.
            const QVariant v = p.linha.valor(QString::fromLatin1(c));
            QDate d = v.toDate();
            if (!d.isValid()) d = v.toDateTime().date();
            return d.isValid() ? QVariant(d) : QVariant();
        };
    };
    const auto dinheiro = [](Currency v) { return QVariant::fromValue(v); };
    // The order of this list is the order of the columns in the spreadsheet.
    QList<ColunaExcel> colunas{
        {tLis("Cliente"), [](const PastaRelProc& p, const DetalhesRelProc&) { return QVariant(p.Cliente_Calc); }},
        {tLis("Responsavel"), txt("NomeAdv")},
        {tLis("Cidade"), txt("Comarca")},
        {tLis("Entrada"), data("Dt_Cad")},
        {tLis("Saida"), data("Dt_Saida")},
        {tLis("Outra Parte"), [](const PastaRelProc& p, const DetalhesRelProc&) { return QVariant(p.OutraParteTratado); }},
        {tLis("P.Fracasso"), txt("Psucesso")},
        {tLis("Status"), txt("Status")},
        {tLis("UF"), txt("UF")},
        {tLis("Valor"), [dinheiro](const PastaRelProc& p, const DetalhesRelProc&) { return dinheiro(p.ValorCausa_Calc); }},
        {leg.valorProvavel, [dinheiro](const PastaRelProc& p, const DetalhesRelProc&) { return dinheiro(p.ValorPCausa_Calc); }},
        {tLis("Local"), txt("Tribunal")},
        {tLis("Instancia"), txt("Instancia")},
        {tLis("StatProc"), txt("StatusPrc")},
        {tLis("Pasta"), txt("Codigo_Comp")},
        {tLis("Num_1a."), [](const PastaRelProc& p, const DetalhesRelProc&) { return QVariant(p.NumPrc_Ext[0]); }},
        {tLis("Conta"), txt("PRConta")},
        {tLis("Descricao"), txt("Descricao")},
        {tLis("Descricao_Correção"), [](const PastaRelProc& p, const DetalhesRelProc&) { return QVariant(p.DescricaoCorrecao_Calc); }},
        {leg.identExcel, txt("RefCliente")},
        {tLis("Volume"), txt("VolumePasta")},
        {tLis("Setor Custo"), txt("Setor")},
        {leg.numCliExcel, txt("Cliente")},
        {tLis("Tipo Proc."), txt("TipoP")},
        {tLis("Posicao"), txt("TipoDemanda")},
    };
    // Without the distribution setting the numbers of the second to fourth instances follow as
    // Num_2a. to Num_4a., read from indexes 1 to 3. The index is captured by value, since the
    // reader runs long after this loop has ended.
    if (!a.usaDistribuicao)
        for (int i = 1; i < 4; ++i)
            colunas.append({tLis("Num_%1a.").arg(i + 1),
                            [i](const PastaRelProc& p, const DetalhesRelProc&) { return QVariant(p.NumPrc_Ext[std::size_t(i)]); }});
    colunas.append({leg.varaExcel, [](const PastaRelProc& p, const DetalhesRelProc&) {
                        // The court division's description; its code when it has none.
                        const QString desc = p.linha.texto(QStringLiteral("descvaras"));
                        return QVariant(!desc.isEmpty() ? desc : p.linha.texto(QStringLiteral("Varas")));
                    }});
    colunas.append({leg.ritoExcel, txt("Rito")});
    // The optional columns come last, so switching one on does not shift the fixed ones before it.
    if (f.correcao)
        colunas.append({tLis("Valor Causa Atual"), [dinheiro](const PastaRelProc& p, const DetalhesRelProc&) { return dinheiro(p.ValorCausa_Atual); }});
    if (f.movimentacoes)
        colunas.append({tLis("Movimentacao"), [](const PastaRelProc&, const DetalhesRelProc& d) {
                            return d.ultimoMovimento.isEmpty() ? QVariant(QString()) : QVariant(d.ultimoMovimento[0].texto(QStringLiteral("Descricao")));
                        }});
    // A folder without movements gives a null value here, not a zero amount, so that it can be
    // told from a movement worth nothing.
    if (f.valorMovimento)
        colunas.append({tLis("Valor Movim."), [dinheiro](const PastaRelProc&, const DetalhesRelProc& d) {
                            return d.ultimoMovimento.isEmpty() ? QVariant() : dinheiro(MoedaDe(d.ultimoMovimento[0], "Valor"));
                        }});
    // All columns get an equal share of the width, so this must come after the last append: 30
    // columns without the distribution setting and the options, 33 with the three options on.
    const qreal cw = w / qreal(colunas.size());
    BlocoRelProc t(w, 5);
    for (int i = 0; i < colunas.size(); ++i) t.rotulo(i * cw, cw, colunas[i].legenda, true);
    t.avanca();
    r->cabecalho = t.fecha();
    const QList<PastaRelProc>& pastas = *a.pastas;
    // The details feed only the two movement columns. Without them the reader is not called and
    // the readers get an empty object.
    const bool precisaDetalhes = f.movimentacoes || f.valorMovimento;
    for (int i = 0; i < pastas.size(); ++i) {
        const DetalhesRelProc d = precisaDetalhes && a.detalhes ? a.detalhes(i) : DetalhesRelProc();
        BlocoRelProc b(w, 5);
        for (int c = 0; c < colunas.size(); ++c) {
            const QVariant v = colunas[c].valor(pastas[i], d);
            QString texto;
            // The exact type is tested as well as the conversion, because canConvert is also true
            // for types that merely convert to Currency, and those must print as plain text.
            if (v.canConvert<Currency>() && v.userType() == qMetaTypeId<Currency>()) texto = v.value<Currency>().toBr(2);
            else if (v.userType() == QMetaType::QDate) texto = DataRelProc(v.toDate());
            else texto = v.toString();
            // The cell receives the typed value next to its printed text, so dates and amounts are
            // not reduced to strings.
            b.valor(c * cw, cw, v, texto);
        }
        b.avanca();
        r->poe(b.fecha());
        r->contaDetalhe();
    }
    return r;
}

std::unique_ptr<PaginadorRelProc> QuickRep4(const AmbienteRelProc& a)
{
    const QString titulo = tLis("Listagem de Pastas/Processos");
    auto r = std::make_unique<PaginadorRelProc>(titulo, QPageLayout::Landscape);
    const qreal w = r->largura();
    // The same header and footer as the listing, but without column captions, so the fields below
    // stand at fixed positions of their own.
    r->cabecalho = CabecalhoLogoRelProc(a.empresa, titulo, w, 115, 210).banda;
    BlocoRelProc rb(w, 7);
    rb.traco();
    rb.y = 0.8;
    rb.rotulo(0, w, a.empresa.endereco, false, Qt::AlignHCenter | Qt::AlignVCenter);
    rb.avanca();
    r->rodape = rb.fecha();
    const QList<PastaRelProc>& pastas = *a.pastas;
    for (int i = 0; i < pastas.size(); ++i) {
        const PastaRelProc& p = pastas[i];
        const LinhaRelProc& l = p.linha;
        const QString moeda = TxtRelProc(l, "Moeda");
        BlocoRelProc b(w, 8);
        b.y = 1;
        b.rotulo(0, 30, p.codigo(), true);
        b.rotulo(30, 40, TxtRelProc(l, "NumPrc1"));
        b.rotulo(140, 35, TxtRelProc(l, "NomeAdv"));
        b.rotulo(175, 25, TxtRelProc(l, "Psucesso"));
        b.rotulo(200, 30, ValorMoedaRelProc(moeda, p.ValorCausa_Calc), false, Qt::AlignRight | Qt::AlignVCenter);
        b.rotulo(232, 30, ValorMoedaRelProc(moeda, p.ValorPCausa_Calc), false, Qt::AlignRight | Qt::AlignVCenter);
        // The description fills the gap from 70 to 138 mm, between the number and the lawyer, and
        // its line count decides how far the block moves down.
        b.avanca(b.memo(70, 68, TxtRelProc(l, "Descricao")));
        if (!p.DescricaoCorrecao_Calc.isEmpty()) {
            b.rotulo(200, w - 200, p.DescricaoCorrecao_Calc);
            b.avanca();
        }
        b.traco();
        b.y += 0.8;
        r->poe(b.fecha());
        r->contaDetalhe();
        // The movements are the point of this layout, so they are read for every folder whatever
        // the filter says. Without a reader the folder prints alone.
        const DetalhesRelProc d = a.detalhes ? a.detalhes(i) : DetalhesRelProc();
        for (const LinhaRelProc& m : d.movimentos) {
            BlocoRelProc mb(w, 7);
            mb.rotulo(0, 20, DataRelProc(m, "Data"));
            mb.rotulo(20, 25, m.texto(tLis("Advogado")));
            mb.rotulo(45, 35, m.texto(tLis("CodMov")));
            mb.rotulo(80, 15, m.texto(tLis("Ident")));
            mb.rotulo(95, 28, ValorRelProc(MoedaDe(m, "Valor_Calc")), false, Qt::AlignRight | Qt::AlignVCenter);
            mb.rotulo(200, 30, m.texto(tLis("Descisao")));
            mb.rotulo(232, w - 232, m.texto(tLis("DescricaoCorrecao_Calc")));
            // Only the movement's description wraps, between 125 and 198 mm. It is placed last and
            // its line count gives the height of the whole row.
            mb.avanca(mb.memo(125, 73, m.texto(tLis("Descricao"))));
            r->poe(mb.fecha());
        }
        // The break comes after each folder, with or without movements, so two folders do not
        // share a page.
        r->novaPagina();
    }
    return r;
}

} // namespace lavrix::reports
