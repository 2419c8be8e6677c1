// Ulmo-BH's model 4 of the case-folder report (repUlmo): the process report
// with the logo of the settings row, the filing date of the distributions,
// the distinct objects, the client's role and its opposite, the movements
// under their instance headings, the detailed financial block
// ("Informações Financeiras") and the corrected financial movements.
#include "reports/reports/blocosrelproc.h"
#include "reports/reports/layoutsrelproc.h"

namespace lavrix::reports {

namespace {

QString tUlm(const char* t) { return QString::fromUtf8(t); }

QDate dataUlmo(const LinhaRelProc& l, const char* coluna)
{
    const QVariant v = l.valor(QString::fromLatin1(coluna));
    const QDate d = v.toDate();
    // A value that does not convert directly to a date is tried as a date and time; when both
    // fail, the result is an invalid date.
    return d.isValid() ? d : v.toDateTime().date();
}

// "Informações Financeiras": the five amounts with their marks and
// corrections; without a row of detailed values the design texts.
report::Band financeiroUlmo(qreal w, const PastaRelProc& p, const DetalhesRelProc& d)
{
    const LinhaRelProc& l = p.linha;
    BlocoRelProc fi(w, 9);
    fi.rotulo(0, w, tUlm("Informações Financeiras"), true);
    fi.avanca();
    fi.traco();
    fi.y += 0.5;
    // Column positions in millimetres: amounts take 70 to 108, corrections 110 to 148, and
    // corrected amounts run from 150 to the right edge. On portrait A4 with 8 mm margins w is 194,
    // which leaves 44 for the last column, so wider margins narrow that one first.
    const qreal xv = 70, xc = 110, xt = 150, wv = 38;
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    fi.rotulo(xv, wv, tUlm("Valor"), true, direita);
    fi.rotulo(xc, wv, tUlm("Correção"), true, direita);
    fi.rotulo(xt, w - xt, tUlm("Valor corrigido"), true, direita);
    fi.avanca();
    const std::optional<FinanceiroUlmo>& f = d.financeiroUlmo;
    const QString nomes[5] = {tUlm("Principal"), tUlm("Multa"), tUlm("Juros"),
                              f ? f->nomeLivre1 : tUlm("Livre 1"), f ? f->nomeLivre2 : tUlm("Livre 2")};
    // The index ties name, mark, amount, correction and corrected amount together, so the order in
    // nomes must match the arrays of FinanceiroUlmo. Without a detailed row the five names still
    // print, with an open mark and no amounts.
    for (int i = 0; i < 5; ++i) {
        fi.rotulo(0, 10, f ? f->marcas[i] : tUlm("[  ]"));
        fi.rotulo(10, xv - 10, nomes[i], true);
        if (f) {
            fi.rotulo(xv, wv, ValorRelProc(f->valores[i]), false, direita);
            fi.rotulo(xc, wv, ValorRelProc(f->correcoes[i]), false, direita);
            fi.rotulo(xt, w - xt, ValorRelProc(f->corrigido[i]), false, direita);
        }
        fi.avanca();
    }
    fi.y += 0.5;
    // The original amount, its reference date and the index come from the folder's own row and
    // print even without detailed values; only the updated amount depends on f.
    fi.par(0, 55, tUlm("Valor Envolvido Original:"), 40, ValorRelProc(MoedaDe(l, "ValorCausa")));
    fi.par(100, 45, tUlm("Data Referência:"), w - 145, DataRelProc(l, "Dt_RefValor"));
    fi.avanca();
    fi.par(0, 55, tUlm("Índice de Correção:"), 40, TxtRelProc(l, "Moeda_Correcao"));
    fi.par(100, 45, tUlm("Valor Envolvido Atualizado:"), w - 145, f ? ValorRelProc(f->atualizado) : QString());
    fi.avanca();
    return fi.fecha();
}

} // namespace

std::unique_ptr<PaginadorRelProc> repUlmo(const AmbienteRelProc& a)
{
    const LegendasRelProc leg = LegendasDoRelProc(a.perfil, a.projetos);
    const QString titulo = tUlm("    Relatório Processual");
    auto r = std::make_unique<PaginadorRelProc>(titulo, QPageLayout::Portrait);
    const qreal w = r->largura();
    // The title band: the logo at Grf_Topo/Grf_Esq, Grf_Alt x Grf_Larg; the
    // band as high as the image's height plus its top plus 42, the title 34
    // above its bottom.
    report::Band& h = r->cabecalho;
    const core::PosicaoLogo& lp = a.empresa.logoPosicao;
    if (!a.empresa.logo.isNull())
        h.image(QRectF(PxRelProc(lp.esquerda), PxRelProc(lp.topo), PxRelProc(lp.largura), PxRelProc(lp.altura)), a.empresa.logo);
    // The height is set with or without a logo, so the title keeps its place. With altura 60 and
    // topo 10 the band is 112 pixels high and the title starts at pixel 78.
    h.height = PxRelProc(lp.altura + lp.topo + 42);
    h.label(QRectF(0, h.height - PxRelProc(34), w, 7), titulo, FonteRelProc(13, true), Qt::AlignLeft | Qt::AlignVCenter);
    // The placeholder is replaced as each page is stamped, which lets one shared header show a
    // different number on every page.
    h.label(QRectF(w - 45, 0, 45, 4), QStringLiteral("Pag. [PAGE]"), FonteRelProc(7), Qt::AlignRight | Qt::AlignVCenter);
    // The footer's height sets the lower limit that cabe tests, so it has to be in place before
    // blocks are laid out.
    r->rodape = RodapeEnderecoRelProc(w, a.empresa.endereco);

    // The instance heading is remembered within a print and reset per folder.
    InstanciaMovimentoUlmo instancia;
    // a.pastas must point to a list. An empty list places no block, and prepare then gives a
    // single page with header and footer.
    const QList<PastaRelProc>& pastas = *a.pastas;
    const qreal c = 48;
    for (int i = 0; i < pastas.size(); ++i) {
        const PastaRelProc& p = pastas[i];
        const LinhaRelProc& l = p.linha;
        // Details are fetched by the folder's position in the list; without a callback, default
        // details are used and the folder still prints.
        const DetalhesRelProc d = a.detalhes ? a.detalhes(i) : DetalhesRelProc();
        BlocoRelProc b(w, 9);
        b.y = 1;
        b.par(0, c, tUlm("Pasta"), 60, p.codigo());
        b.par(110, 20, tUlm("Status"), w - 130, TxtRelProc(l, "Status"));
        b.avanca();
        // The client's name falls back to Cliente_Calc when the row's NomeCli is empty.
        b.par(0, c, leg.clienteOstrem, w - c, TxtRelProc(l, "NomeCli").isEmpty() ? p.Cliente_Calc : TxtRelProc(l, "NomeCli"));
        b.avanca();
        b.par(0, c, tUlm("Tipo de Ação"), w - c, TxtRelProc(l, "TipoP"));
        b.avanca();
        // "Autor" shows the client's role, "Réu" its opposite.
        b.par(0, c, TxtRelProc(l, "TipoDemanda"), w - c, p.Cliente_Calc);
        b.avanca();
        b.rotulo(0, c, d.opostoDemanda, true);
        // What memo returns is passed to avanca, so the next row starts below the wrapped text and
        // not one fixed line further down. The filter's flag picks the full or the treated text
        // and is also passed on to memo.
        b.avanca(b.memo(c, w - c, a.filtro.outraParteCompleta ? TxtRelProc(l, "OutraParte").trimmed() : p.OutraParteTratado,
                        a.filtro.outraParteCompleta));
        // Parallel tables read with the same index. The first court column has no suffix: k = 0
        // reads NumPrc1 and Tribunal, k = 1 reads NumPrc2 and Tribunal_2.
        static const char* const num[] = {"NumPrc1", "NumPrc2", "NumPrc3", "NumPrc4"};
        static const char* const trib[] = {"Tribunal", "Tribunal_2", "Tribunal_3", "Tribunal_4"};
        for (int k = 0; k < 4; ++k) {
            b.par(0, c, tUlm("%1ª Instância").arg(k + 1), 60, TxtRelProc(l, num[k]));
            b.par(110, 14, tUlm("Juízo"), w - 124, TxtRelProc(l, trib[k]));
            b.avanca();
        }
        b.par(0, c, tUlm("Data  do Ajuizamento"), w - c,
              DataRelProc(DataAjuizamentoRelProc(dataUlmo(l, "Dt_distr_1"), dataUlmo(l, "Dt_distr_2"), dataUlmo(l, "Dt_distr_3"))));
        b.avanca();
        b.par(0, c, leg.chancesPerda, w - c, TxtRelProc(l, "Psucesso"));
        b.avanca();
        b.par(0, c, tUlm("Valor Envolvido Atualizado:"), w - c, ValorMoedaRelProc(TxtRelProc(l, "Moeda"), MoedaDe(l, "ValorPCausa")));
        b.avanca();
        // The distinct objects, one a line; the observations do not print.
        b.rotulo(0, c, leg.objetoOstrem, true);
        b.avanca(b.memo(c, w - c, d.objetosUlmo.join(QLatin1Char('\n'))));
        b.par(0, c, tUlm("Ativo/Passivo"), w - c, TxtRelProc(l, "ativopassivo"));
        b.avanca();
        r->poe(b.fecha());
        // Counted once per folder, not per block, so detailCount ends as the number of folders
        // printed.
        r->contaDetalhe();
        // Placed as a block of its own, so it can move whole to the next page while the folder's
        // data stays on this one.
        r->poe(financeiroUlmo(w, p, d));

        // The financial movements, each corrected to the end date.
        BlocoRelProc dj(w, 9);
        dj.rotulo(0, w, tUlm("Depósito Judicial"), true);
        dj.avanca();
        dj.traco();
        dj.y += 0.5;
        for (const LinhaRelProc& x : d.depositos) {
            dj.rotulo(0, 22, DataRelProc(x, "Data"));
            dj.rotulo(22, 110, x.texto(tUlm("Descricao")));
            dj.rotulo(w - 40, 40, tUlm("R$ ") + ValorRelProc(MoedaDe(x, "ValorCorrigido_Calc")), false, Qt::AlignRight | Qt::AlignVCenter);
            dj.avanca();
        }
        dj.par(0, 55, tUlm("Total histórico:"), 40, ValorRelProc(d.somaDepositos));
        dj.par(100, 45, tUlm("Total atualizado:"), w - 145, ValorRelProc(d.somaDepositosCorrigida));
        dj.avanca();
        r->poe(dj.fecha());

        // Both conditions are tested before the block is built, so the heading does not print over
        // an empty list.
        if (a.filtro.usaRelacionamento && !d.apensos.isEmpty()) {
            BlocoRelProc rel(w, 9);
            rel.rotulo(0, w, leg.relacionadosYelvar, true);
            rel.avanca();
            for (const LinhaRelProc& x : d.apensos) {
                rel.rotulo(0, 35, x.texto(tUlm("CodigoC")));
                rel.rotulo(35, 45, x.texto(tUlm("NumPrc1")));
                rel.rotulo(80, w - 80, x.texto(tUlm("Descricao")));
                rel.avanca();
            }
            r->poe(rel.fecha());
        }
        BlocoRelProc mt(w, 9);
        mt.rotulo(0, w, tUlm("Movimentações Processuais"), true);
        mt.avanca();
        mt.traco();
        mt.y += 0.5;
        r->poe(mt.fecha());
        // Without this reset, the first movement of a folder would be judged against the last
        // instance of the folder before it.
        instancia.zera();
        for (const LinhaRelProc& m : d.movimentos) {
            // Each movement is its own band, so a long list can break between pages. Its instance
            // heading, if any, goes in the same band and cannot be left alone at the foot of a
            // page.
            BlocoRelProc mb(w, 8);
            // Asked once per movement and in list order, since the object keeps state between
            // calls; an empty answer adds no heading row.
            const QString cabecalho = instancia.cabecalho(m.texto(tUlm("Instancia_Ulmo")));
            if (!cabecalho.isEmpty()) {
                mb.rotulo(0, w, cabecalho, true);
                mb.avanca();
            }
            mb.rotulo(0, 22, DataRelProc(m, "Data"));
            mb.rotulo(22, 45, m.texto(tUlm("CodMov")));
            mb.avanca(mb.memo(67, w - 67, m.texto(tUlm("Descricao"))));
            r->poe(mb.fecha());
        }
        // The next folder starts on a new page. After the last folder this only closes the page,
        // so no blank one follows.
        r->novaPagina();
    }
    return r;
}

} // namespace lavrix::reports
