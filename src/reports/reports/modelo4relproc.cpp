#include "reports/reports/modelo4relproc.h"

#include "reports/reports/blocosrelproc.h"

namespace lavrix::reports {

namespace {

QString tL4(const char* t) { return QString::fromUtf8(t); }

// A detail sub-report: its title, its column captions and one line per row.
struct ColunaM4 {
    QString legenda;
    qreal largura;
    std::function<QString(const LinhaRelProc&)> texto;
    bool direita = false;
};
void subRelatorioM4(PaginadorRelProc& r, const QString& titulo, const QList<ColunaM4>& colunas, const QList<LinhaRelProc>& linhas,
                    qreal x0 = 4)
{
    const qreal w = r.largura();
    BlocoRelProc cab(w, 8);
    cab.rotulo(x0, w - x0, titulo, true);
    cab.avanca();
    qreal x = x0;
    for (const ColunaM4& c : colunas) {
        cab.rotulo(x, c.largura, c.legenda, true, c.direita ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        x += c.largura;
    }
    cab.avanca();
    r.poe(cab.fecha());
    for (const LinhaRelProc& l : linhas) {
        BlocoRelProc b(w, 8);
        x = x0;
        int altura = 1;
        for (int i = 0; i < colunas.size(); ++i) {
            const ColunaM4& c = colunas[i];
            if (i == colunas.size() - 1 && !c.direita) altura = b.memo(x, c.largura, c.texto(l));
            else b.rotulo(x, c.largura, c.texto(l), false, c.direita ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            x += c.largura;
        }
        b.avanca(altura);
        r.poe(b.fecha());
    }
}

Currency valorM4(const LinhaRelProc& l, const char* c) { return MoedaDe(l, c); }

} // namespace

bool MostraContaClienteZeph(const QString& conta, const QString& nome) { return !conta.isEmpty() && conta != nome; }

QString VaraVeldenRelProc(const QVariant& numero, const QVariant& nome)
{
    QString r;
    if (!numero.isNull() && !numero.toString().isEmpty()) r = numero.toString() + tL4("ª ");
    if (!nome.isNull()) r += nome.toString();
    return r;
}

QString AdvogadosVeldenRelProc(const QString& responsavel, const QString& correspondente)
{
    return correspondente.isEmpty() ? responsavel : responsavel + tL4(" ,  ") + correspondente;
}

// ---- Zeph -------------------------------------------------------------

std::unique_ptr<PaginadorRelProc> ppMovimentacao(const RelatorioZephRelProc& z, const AmbienteRelProc& a, const QDate& hoje)
{
    const LegendasRelProc leg = LegendasDoRelProc(a.perfil, a.projetos);
    auto r = std::make_unique<PaginadorRelProc>(tL4("Relatório de Movimentação Processual"), QPageLayout::Portrait);
    const qreal w = r->largura();
    // The header prints on the first page only.
    {
        BlocoRelProc h(w, 11);
        h.rotulo(0, w, a.empresa.nome, true);
        h.avanca();
        h.rotulo(0, w, tL4("Relatório de Movimentação Processual"), true);
        h.avanca();
        h.rotulo(0, w, tL4("Atualizado até ") + hoje.toString(QStringLiteral("dd/MM/yyyy")));
        h.avanca();
        h.traco();
        h.y += 1;
        r->poe(h.fecha());
    }
    r->rodape.height = 5;
    r->rodape.label(QRectF(w - 45, 1, 45, 4), QStringLiteral("Pag. [PAGE]"), FonteRelProc(7), Qt::AlignRight | Qt::AlignVCenter);
    const qreal c = 32;
    for (const PastaRelProc& p : z.pastas) {
        const LinhaRelProc& l = p.linha;
        BlocoRelProc b(w, 8);
        b.y = 1;
        b.traco();
        b.y += 0.5;
        b.par(0, c, tL4("Pasta:"), 50, p.codigo());
        b.avanca();
        b.par(0, c, p.calc_clientedemanda, w - c, TxtRelProc(l, "DemandaCliente"));
        b.avanca();
        if (MostraContaClienteZeph(TxtRelProc(l, "ContaCliente"), TxtRelProc(l, "Nome"))) {
            b.par(0, c, tL4("Conta Cliente:"), w - c, TxtRelProc(l, "ContaCliente"));
            b.avanca();
        }
        b.rotulo(0, c, p.calc_outrapartedemanda, true);
        b.avanca(b.memo(c, w - c, TxtRelProc(l, "OutraParte")));
        b.par(0, c, tL4("Fase Processual:"), w - c, TxtRelProc(l, "FaseP_Desc"));
        b.avanca();
        b.par(0, c, tL4("Valor da Causa:"), 45, ValorRelProc(valorM4(l, "ValorCausa")));
        b.par(95, c, leg.valorProvavel.isEmpty() ? tL4("Valor Provável:") : leg.valorProvavel + QLatin1Char(':'), w - 95 - c,
              ValorRelProc(valorM4(l, "ValorPCausa")));
        b.avanca();
        b.par(0, c, tL4("Prob. de Êxito:"), w - c, TxtRelProc(l, "PSucesso_Desc"));
        b.avanca();
        b.par(0, c, tL4("Processo nº:"), 60, p.calc_processo);
        b.par(95, c, tL4("Data de Distr.:"), w - 95 - c, p.calc_datadist);
        b.avanca();
        b.par(0, c, tL4("Localização:"), w - c, p.calc_localizacao);
        b.avanca();
        b.par(0, c, tL4("Comarca:"), 60, p.calc_comarca);
        b.par(95, c, tL4("Tipo de Ação:"), w - 95 - c, TxtRelProc(l, "TipoP_Desc"));
        b.avanca();
        b.rotulo(0, c, tL4("Proc. Rel.:"), true);
        QString apenso = p.calc_apenso;
        apenso.replace(tL4("\n\r"), tL4("\n"));
        b.avanca(b.memo(c, w - c, apenso.trimmed()));
        b.rotulo(0, c, tL4("Observações:"), true);
        b.avanca(b.memo(c, w - c, TxtRelProc(l, "Obs")));
        r->poe(b.fecha());
        r->contaDetalhe();
        const QList<LinhaRelProc> objetos = z.objetos.value(p.codigo());
        if (!objetos.isEmpty())
            subRelatorioM4(*r, tL4("Objeto:"), {{QString(), w - 8, [](const LinhaRelProc& x) { return TxtRelProc(x, "Descricao"); }}},
                           objetos);
        if (a.filtro.movimentacoes)
            subRelatorioM4(*r, tL4("Movimentações"),
                           {{tL4("Data"), 22, [](const LinhaRelProc& x) { return DataRelProc(x, "Data"); }},
                            {tL4("Movimentação"), 50, [](const LinhaRelProc& x) { return TxtRelProc(x, "Movimentacao"); }},
                            {tL4("Descrição"), w - 76, [](const LinhaRelProc& x) { return TxtRelProc(x, "Descricao"); }}},
                           z.movimentos.value(p.codigo()));
    }
    return r;
}

// ---- Orvane -----------------------------------------------------------

std::unique_ptr<PaginadorRelProc> ppReport1(const RelatorioOrvaneRelProc& o, const AmbienteRelProc& a, const QDateTime& agora)
{
    const LegendasRelProc leg = LegendasDoRelProc(a.perfil, a.projetos);
    const QString titulo = tL4("Listagem de Pastas/Processos");
    auto r = std::make_unique<PaginadorRelProc>(titulo, QPageLayout::Portrait);
    const qreal w = r->largura();
    {
        report::Band& h = r->cabecalho;
        const qreal base = LogoSempreRelProc(h, a.empresa);
        BlocoRelProc hb(w, 10);
        hb.y = base + 1;
        hb.rotulo(0, w, a.empresa.nome, true);
        hb.avanca();
        hb.rotulo(0, w, a.empresa.endereco);
        hb.avanca();
        hb.rotulo(0, w - 45, titulo, true);
        hb.rotulo(w - 45, 45, agora.toString(QStringLiteral("dd/MM/yyyy hh:mm")), false, Qt::AlignRight | Qt::AlignVCenter);
        hb.avanca();
        hb.traco();
        hb.y += 1;
        h = hb.fecha();
        if (!a.empresa.logo.isNull()) LogoSempreRelProc(h, a.empresa);
        h.kind = report::BandKind::PageHeader;
    }
    r->rodape.height = 5;
    r->rodape.label(QRectF(0, 1, w, 4), QStringLiteral("Página [PAGE]"), FonteRelProc(7), Qt::AlignRight | Qt::AlignVCenter);
    const QString provavel = leg.valorProvavel.isEmpty() ? tL4("Valor Provável") : leg.valorProvavel;
    const QString perda = leg.probPerda.isEmpty() ? tL4("Probabilidade de Perda:") : leg.probPerda;
    QString cliente;
    bool primeiro = true;
    for (const LinhaRelProc& l : o.processos) {
        const QString nome = TxtRelProc(l, "NomeCli");
        if (primeiro || nome != cliente) {
            BlocoRelProc g(w, 10);
            g.y = 1;
            g.par(0, 18, tL4("Cliente:"), w - 18, nome);
            g.avanca();
            r->poe(g.fecha());
            cliente = nome;
            primeiro = false;
        }
        const qreal c = 34, m = w / 2, c2 = 34;
        BlocoRelProc b(w, 8);
        b.traco();
        b.y += 0.5;
        b.par(0, c, tL4("Pasta:"), m - c, TxtRelProc(l, "NumProcUsuario"));
        b.par(m, c2, tL4("Descrição:"), m - c2, TxtRelProc(l, "DescResumidaProc"));
        b.avanca();
        b.par(0, c, tL4("Centro de Custo:"), m - c, TxtRelProc(l, "DescCentroCusto"));
        b.par(m, c2, tL4("Advogado:"), m - c2, TxtRelProc(l, "NomeAdv"));
        b.avanca();
        b.par(0, c, perda, m - c, TxtRelProc(l, "DescProbPerdaProc"));
        b.par(m, c2, tL4("Correspondente:"), m - c2, TxtRelProc(l, "NomeAdvCorrespondente"));
        b.avanca();
        b.par(0, c, tL4("Tipo Projeto:"), m - c, TxtRelProc(l, "DescTipoProjeto"));
        b.par(m, c2, tL4("Fase Projeto:"), m - c2, TxtRelProc(l, "DescFaseProjeto"));
        b.avanca();
        b.par(0, c, tL4("Valor inicial:"), m - c, ValorRelProc(valorM4(l, "ValorInicialProc")));
        b.par(m, c2, provavel + QLatin1Char(':'), m - c2, ValorRelProc(valorM4(l, "ValorProvProc")));
        b.avanca();
        b.par(0, c, tL4("Moeda:"), m - c, TxtRelProc(l, "SimboloMoeda"));
        b.par(m, c2, tL4("Qualificação:"), m - c2, TxtRelProc(l, "DescQualifCliente"));
        b.avanca();
        b.par(0, c, tL4("Data início:"), m - c, TxtRelProc(l, "DataInicioProc"));
        b.par(m, c2, tL4("Data encerramento:"), m - c2, TxtRelProc(l, "DataEncProc"));
        b.avanca();
        b.par(0, c, tL4("Situação da Pasta:"), m - c, TxtRelProc(l, "SituacaoPasta"));
        b.par(m, c2, tL4("Situação Processo:"), m - c2, TxtRelProc(l, "SituacaoProcesso"));
        b.avanca();
        b.rotulo(0, c, tL4("Outras Partes:"), true);
        b.avanca(b.memo(c, w - c, TxtRelProc(l, "OutrasPartesProc")));
        r->poe(b.fecha());
        r->contaDetalhe();
        const QString chave = ChaveTarvonRelProc(l);
        subRelatorioM4(*r, tL4("Distribuições"),
                       {{tL4("Instância:"), 28, [](const LinhaRelProc& x) { return TxtRelProc(x, "DescInstancia"); }},
                        {tL4("Local Distribuição:"), 50, [](const LinhaRelProc& x) { return TxtRelProc(x, "DescLocalDistrib"); }},
                        {tL4("Data Distribuição:"), 24, [](const LinhaRelProc& x) { return DataRelProc(x, "DataDistribProc"); }},
                        {tL4("Nº Processo na Instância:"), 36, [](const LinhaRelProc& x) { return TxtRelProc(x, "NumProcInstancia"); }},
                        {tL4("Data Saída:"), 18, [](const LinhaRelProc& x) { return DataRelProc(x, "DataSaidaProc"); }},
                        {tL4("Nº Protocolo:"), 20, [](const LinhaRelProc& x) { return TxtRelProc(x, "NumProtocoloProc"); }},
                        {tL4("Local Atual?"), w - 180,
                         [](const LinhaRelProc& x) { return x.valor(QStringLiteral("LocalAtualProc")).toInt() != 0 ? tL4("[X]") : tL4("[  ]"); }}},
                       o.distribuicoes.value(chave));
        // The objects and the movements with the totals of their values.
        const QList<LinhaRelProc> objetos = o.objetos.value(chave);
        subRelatorioM4(*r, tL4("Objetos"),
                       {{tL4("Local"), 30, [](const LinhaRelProc& x) { return TxtRelProc(x, "DescInstancia"); }},
                        {tL4("Objeto"), 60, [](const LinhaRelProc& x) { return TxtRelProc(x, "DescMateriaPedido"); }},
                        {perda, 36, [](const LinhaRelProc& x) { return TxtRelProc(x, "DescProbPerdaProc"); }},
                        {tL4("Valor"), 28, [](const LinhaRelProc& x) { return ValorRelProc(valorM4(x, "ValorInicialObj")); }, true},
                        {provavel, w - 158, [](const LinhaRelProc& x) { return ValorRelProc(valorM4(x, "ValorProvavelObj")); }, true}},
                       objetos);
        Currency tv, tp;
        for (const LinhaRelProc& x : objetos) {
            tv += valorM4(x, "ValorInicialObj");
            tp += valorM4(x, "ValorProvavelObj");
        }
        BlocoRelProc to(w, 8);
        to.rotulo(94, 30, tL4("Totais:"), true);
        to.rotulo(130, 28, ValorRelProc(tv), false, Qt::AlignRight | Qt::AlignVCenter);
        to.rotulo(158, w - 158, ValorRelProc(tp), false, Qt::AlignRight | Qt::AlignVCenter);
        to.avanca();
        r->poe(to.fecha());
        const QList<LinhaRelProc> movimentos = o.movimentos.value(chave);
        subRelatorioM4(*r, tL4("Movimentações"),
                       {{tL4("Data"), 22, [](const LinhaRelProc& x) { return TxtRelProc(x, "DataMovimentProc"); }},
                        {tL4("Responsável"), 40, [](const LinhaRelProc& x) { return TxtRelProc(x, "NomeAdv"); }},
                        {tL4("Descrição"), 60, [](const LinhaRelProc& x) { return TxtRelProc(x, "DescTipoMoviment"); }},
                        {tL4("Decisão"), 36, [](const LinhaRelProc& x) { return TxtRelProc(x, "DescDecisaoJudic"); }},
                        {tL4("Valor"), w - 162, [](const LinhaRelProc& x) { return ValorRelProc(valorM4(x, "ValorMovimentProc")); }, true}},
                       movimentos);
        Currency tm;
        for (const LinhaRelProc& x : movimentos) tm += valorM4(x, "ValorMovimentProc");
        BlocoRelProc tt(w, 8);
        tt.rotulo(130, 30, tL4("Totais:"), true);
        tt.rotulo(162, w - 162, ValorRelProc(tm), false, Qt::AlignRight | Qt::AlignVCenter);
        tt.avanca();
        r->poe(tt.fecha());
    }
    return r;
}

// ---- Velden -----------------------------------------------------------

std::unique_ptr<PaginadorRelProc> QckRepRelatorioProcessoModelo4(const RelatorioVeldenRelProc& v, const AmbienteRelProc& a)
{
    const FiltroRelProc& f = a.filtro;
    // The bottom margin: 10 mm with the related folders, 40 mm without.
    auto r = std::make_unique<PaginadorRelProc>(tL4("Relatório de Processos"), QPageLayout::Portrait,
                                                QMarginsF(8, 8, 8, f.usaRelacionamento ? 10 : 40));
    const qreal w = r->largura();
    {
        BlocoRelProc h(w, 11);
        h.rotulo(0, w, a.empresa.nome, true);
        h.avanca();
        h.rotulo(0, w, tL4("Relatório de Processos"), true);
        h.avanca();
        h.traco();
        h.y += 1;
        r->cabecalho = h.fecha();
        r->cabecalho.kind = report::BandKind::PageHeader;
    }
    r->rodape.height = 5;
    r->rodape.label(QRectF(w - 45, 1, 45, 4), QStringLiteral("Pag. [PAGE]"), FonteRelProc(7), Qt::AlignRight | Qt::AlignVCenter);
    const qreal c = 56;
    for (const LinhaRelProc& l : v.linhas) {
        const QString pasta = TxtRelProc(l, "CODIGO_COMP");
        BlocoRelProc b(w, 8);
        b.y = 1;
        b.traco();
        b.y += 0.5;
        b.par(0, c, tL4("Pasta:"), 50, pasta);
        b.par(100, 38, tL4("Status do Processo:"), w - 138, TxtRelProc(l, "STATUSPROCESSO"));
        b.avanca();
        b.par(0, c, tL4("Cliente é:"), 50, TxtRelProc(l, "TIPODEMANDA"));
        b.par(100, 38, tL4("Área:"), w - 138, TxtRelProc(l, "SETOR"));
        b.avanca();
        // A typed client prints its own name, at the left position 56.
        b.rotulo(0, c, tL4("Cliente:"), true);
        b.rotulo(c, w - c, f.cliente.isEmpty() ? TxtRelProc(l, "Cliente_Calc") : v.nomeClienteDigitado);
        b.avanca();
        b.par(0, c, tL4("Data Distribuição:"), 50, DataRelProc(l, "DATAENTRADA"));
        b.par(100, 38, tL4("Tipo de Ação:"), w - 138, TxtRelProc(l, "TIPO_PROCESSO"));
        b.avanca();
        b.par(0, c, tL4("Advogado (s) Responsável (is):"), w - c, AdvogadosVeldenRelProc(TxtRelProc(l, "ADVOGADO"), TxtRelProc(l, "NomeAdvCorresp")));
        b.avanca();
        b.par(0, c, tL4("Adv. Corresp. Responsável:"), w - c, TxtRelProc(l, "NomeEscritorio"));
        b.avanca();
        b.rotulo(0, c, tL4("Outra(s) Parte(s):"), true);
        b.avanca(b.memo(c, w - c, TxtRelProc(l, "OUTRAPARTE")));
        r->poe(b.fecha());
        r->contaDetalhe();

        BlocoRelProc pr(w, 8);
        pr.par(0, c, tL4("Processo:"), w - c, TxtRelProc(l, "D_NUMPRC"));
        pr.avanca();
        pr.par(0, c, tL4("Juizo/Local:"), 60, TxtRelProc(l, "TRIBUNAL"));
        pr.par(120, 14, tL4("Vara:"), w - 134, VaraVeldenRelProc(l.valor(tL4("NUM_VARA")), l.valor(tL4("VARA"))));
        pr.avanca();
        pr.par(0, c, tL4("Comarca:"), 60, TxtRelProc(l, "D_COMARCA"));
        pr.par(120, 14, tL4("UF:"), w - 134, TxtRelProc(l, "D_UF"));
        pr.avanca();
        pr.par(0, c, tL4("Depósito Judicial/Adm.:"), w - c, TxtRelProc(l, "CODMOV"));
        pr.avanca();
        pr.rotulo(0, c, tL4("Observação:"), true);
        pr.avanca(pr.memo(c, w - c, TxtRelProc(l, "D_OBS")));
        r->poe(pr.fecha());

        BlocoRelProc ob(w, 8);
        ob.rotulo(0, c, tL4("Objeto:"), true);
        ob.avanca(ob.memo(c, w - c, f.descricaoObjetos ? TxtRelProc(l, "DESCRICAOOBJ") : TxtRelProc(l, "D_OBS")));
        ob.par(0, c, tL4("Valor Estimado da Causa:"), 40, ValorRelProc(valorM4(l, "VALORPOBJ")));
        ob.par(100, 45, tL4("Probabilidade de Perda: "), w - 145, TxtRelProc(l, "PSucesso_O"));
        ob.avanca();
        // The zero values are hidden.
        const Currency corrigido = valorM4(l, "ValorCalculado");
        ob.rotulo(0, c, tL4("Valor Estimado da Causa Atualizado:"), true);
        if (corrigido != Currency()) ob.rotulo(c, 40, ValorRelProc(corrigido));
        ob.avanca();
        const Currency causa = valorM4(l, "VALORCAUSA");
        ob.rotulo(0, c, tL4("Valor Atribuido à Causa:"), true);
        if (causa != Currency()) ob.rotulo(c, 60, TxtRelProc(l, "MOEDA") + QLatin1Char(' ') + ValorRelProc(causa));
        ob.avanca();
        r->poe(ob.fecha());

        if (f.usaRelacionamento) {
            QStringList processos, tipos;
            for (const LinhaRelProc& x : v.relacionados.value(pasta)) {
                processos << TxtRelProc(x, "NumPrc");
                tipos << TxtRelProc(x, "Descricao");
            }
            BlocoRelProc rl(w, 8);
            rl.rotulo(0, c, tL4("Processo(s) Relacionado(s):"), true);
            rl.avanca(rl.memo(c, w - c, processos.join(tL4(", "))));
            rl.rotulo(0, c, tL4("Tipo(s) de Processo(s):"), true);
            rl.avanca(rl.memo(c, w - c, tipos.join(tL4(", "))));
            rl.traco();
            rl.y += 0.5;
            r->poe(rl.fecha());
        }
        subRelatorioM4(*r, tL4("Fase Atual / Movimentação Processual"),
                       {{tL4("Data:"), 22, [](const LinhaRelProc& x) { return DataRelProc(x, "Data"); }},
                        {tL4("Instância:"), 40, [](const LinhaRelProc& x) { return TxtRelProc(x, "INSTANCIA"); }},
                        {tL4("Descrição:"), w - 66, [](const LinhaRelProc& x) { return TxtRelProc(x, "Descricao"); }}},
                       v.movimentos.value(pasta), 0);
    }
    return r;
}

} // namespace lavrix::reports
