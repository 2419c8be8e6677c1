/*
 * Builds two printed expense-reimbursement invoices, each in two stages: a query-like function
 * turns the screen's values into sorted rows, then a layout function places bands over them. For
 * the related-folder invoice, repRelac calls qRelacDeb itself, and the group keys computed per row
 * there drive its four nested subtotals. For the per-type summary the stages are separate:
 * qryMerrowDeb sums and sorts the expenses, and repMerrow prints the rows it is handed without
 * sorting them. In both, row order and grouping have to agree, so a change to a sort or a key must
 * be matched in the layout. Nothing is kept between calls.
 */
#include "expenses/reports/faturapastarelacionada.h"

#include "core/routines/ajusteperfil.h"
#include "core/routines/processos.h"
#include "platform/report/format.h"
#include "platform/text/texthelpers.h"

#include <QCollator>
#include <QLocale>
#include <QMap>
#include <algorithm>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

QFont fonteRel(int pt, bool negrito = false)
{
    QFont f(s("Arial"), pt);
    f.setBold(negrito);
    return f;
}

QString dataRel(const QDate& d) { return d.toString(s("dd/MM/yyyy")); }
QString valorRel(Currency v, const char* mascara) { return report::formatValue(QVariant::fromValue(v), QString::fromUtf8(mascara)); }
// Replaces a missing value only; a present but empty string passes through and prints as blank.
QString ouPadraoRel(const std::optional<QString>& v, const QString& padrao) { return v ? *v : padrao; }

} // namespace

// Walks pointers to the four optionals from the highest number down, so no string is copied until
// one is chosen. With numPrc4 unset, numPrc3 "B" and numPrc1 "A" the result is "B". A null folder
// gives the same text as a folder with no number.
QString ProcessoRelacionadoDeb(const PastaRelacionadaDeb* p)
{
    if (p)
        for (const std::optional<QString>* n : {&p->numPrc4, &p->numPrc3, &p->numPrc2, &p->numPrc1})
            if (n->has_value()) return **n;
    return s("Não informado");
}

// Each option adds its parts in a fixed order, and a null folder is accepted. With the first two
// options on and no folder the result is "Não informada, Não informado". With process "123",
// comarca "Recife", a blank tribunal and vara "2", the distribution part reads "123, Recife, 2".
QString DescricaoCompletaDeb(const PastaRelacionadaDeb* p, const OpcoesDescricaoRelDeb& o)
{
    QStringList partes;
    const auto junta = [&](const QString& v) {
        // Blank parts are dropped so that no doubled ", " appears; the trim is just for the test,
        // and the part is added with its own spaces.
        if (!v.trimmed().isEmpty()) partes << v;
    };
    if (o.outraParte) junta(ouPadraoRel(p ? p->outraParte : std::nullopt, s("Não informada")));
    if (o.distribuicao) {
        const QString processo = ProcessoRelacionadoDeb(p);
        if (!processo.isEmpty()) partes << processo;
        if (p) {
            junta(p->comarca);
            junta(p->tribunal);
            junta(p->vara);
        }
    }
    if (o.objeto && p) junta(p->primeiroObjeto);
    return partes.join(s(", "));
}

// Joins expenses to their place in the order and to their folder. An expense whose account and
// folder have no place is left out, while one whose folder is merely absent from pastas stays,
// with default texts.
std::shared_ptr<report::TableData> qRelacDeb(const FaturaRelacionadaDeb& f)
{
    auto t = std::make_shared<report::TableData>(QStringList{
        s("Principal"), s("Cliente"), s("Numero"), s("Advogado"), s("Tipo"), s("Data"), s("ValorT"), s("Descricao"),
        s("PRConta"), s("Identificador"), s("Pasta"), s("Id_Ordem"), s("DescPasta"), s("ObsPasta"), s("OutraParte"),
        s("Processo"), s("lk_cliente"), s("DescricaoCompleta"), s("kPrincipal"), s("kPasta"), s("kProcesso")});
    // The zero character between account and folder keeps pairs apart: "1" + "23" and "12" + "3"
    // would otherwise share a key. If a pair is repeated in f.ordem, the last one wins. The
    // pointers refer to elements of f, which outlives this function's use of them.
    QHash<QString, const OrdemPastaDeb*> lugar;
    for (const OrdemPastaDeb& o : f.ordem) lugar.insert(o.conta + QChar(0) + o.pasta, &o);
    struct Linha {
        const DebiteFatura* d;
        const OrdemPastaDeb* o;
    };
    std::vector<Linha> linhas;
    for (const DebiteFatura& d : f.fatura.debites)
        if (const OrdemPastaDeb* o = lugar.value(d.prConta + QChar(0) + d.pasta)) linhas.push_back({&d, o});
    // The leading terms follow the nesting of the groups in repRelac, so rows of one group stay
    // together. The sort uses the raw date because the Data column holds dd/MM/yyyy text, which
    // would not sort by time. Being stable, it keeps the listed order for expenses with equal
    // terms.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& x, const Linha& y) {
        return std::tuple(x.o->conta, x.o->principal, x.o->id, x.d->data) < std::tuple(y.o->conta, y.o->principal, y.o->id, y.d->data);
    });
    const QString naoInformada = s("Não informada");
    for (const Linha& l : linhas) {
        const DebiteFatura& d = *l.d;
        const auto achada = f.pastas.constFind(d.pasta);
        const PastaRelacionadaDeb* p = achada == f.pastas.cend() ? nullptr : &achada.value();
        const QString conta = l.o->conta.isEmpty() ? naoInformada : l.o->conta;
        const QString pasta = l.o->pasta.isEmpty() ? naoInformada : l.o->pasta;
        const QString principal = l.o->principal.isEmpty() ? naoInformada : l.o->principal;
        const QString processo = ProcessoRelacionadoDeb(p);
        // The map is all or nothing: once it has a single entry, amounts come from it by expense
        // number and valorT is no longer consulted.
        const Currency valor = f.convertidos.isEmpty() ? d.valorT : f.convertidos.value(d.numero);
        // Each key extends the one above it, so the same principal folder under two accounts gives
        // two different groups. The keys are for grouping; the printed texts are in Principal,
        // Pasta and Processo.
        const QString kPrincipal = conta + QChar(0) + principal;
        const QString kPasta = kPrincipal + QChar(0) + QString::number(l.o->id);
        // Values go by position and must follow the column list given to TableData above. An
        // advogado with no entry in responsaveis prints as the code itself.
        t->addRow({principal, d.cliente, d.numero, f.fatura.responsaveis.value(d.advogado, d.advogado), d.tipoExt,
                   dataRel(d.data.date()), QVariant::fromValue(valor), d.obs, conta,
                   ouPadraoRel(p ? p->refCliente : std::nullopt, s("Não informado")), pasta, l.o->id,
                   ouPadraoRel(p ? p->descricao : std::nullopt, naoInformada), p ? p->obs : QString(),
                   ouPadraoRel(p ? p->outraParte : std::nullopt, naoInformada), processo, d.cliExt,
                   DescricaoCompletaDeb(p, f.opcoes), kPrincipal, kPasta, kPasta + QChar(0) + processo});
    }
    return t;
}

// The header is laid out downwards with y as the running position, since the logo and the firm's
// name are optional; the bands below it use fixed offsets.
std::unique_ptr<report::BandedReport> repRelac(const FaturaRelacionadaDeb& fr)
{
    const FaturaDebImpressa& f = fr.fatura;
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Fatura de Reembolso de Despesas"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r->setMargins(QMarginsF(10, 8, 10, 8));
    const std::shared_ptr<report::TableData> dados = qRelacDeb(fr);
    r->setData(dados);
    const qreal w = r->contentWidth();
    const QString mascara = s("#,##0.00");

    report::Band& h = r->pageHeader();
    qreal y = 0;
    // usoLogo 0 prints no logo, and 2 suppresses the firm's name further down; other values allow
    // both.
    if (f.empresa.usoLogo != 0 && !f.empresa.logo.isNull()) {
        h.image(f.empresa.posicaoLogo, f.empresa.logo);
        y = f.empresa.posicaoLogo.bottom() + 1;
    }
    h.label(QRectF(w - 40, 0, 40, 4), s("Pág. [PAGE]"), fonteRel(7), Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(w - 40, 4, 40, 4), dataRel(QDate::currentDate()), fonteRel(7), Qt::AlignRight | Qt::AlignVCenter);
    // The page number and date occupy 0 to 8 at the right, so the centred title starts no higher
    // than 9 even without a logo.
    y = std::max<qreal>(y, 9);
    if (f.empresa.usoLogo != 2) {
        h.label(QRectF(0, y, w, 6), f.empresa.nome, fonteRel(11, true), Qt::AlignHCenter | Qt::AlignVCenter);
        y += 6;
    }
    h.label(QRectF(0, y, w, 6), s("Fatura de Reembolso de Despesas ") + f.numero, fonteRel(11, true),
            Qt::AlignHCenter | Qt::AlignVCenter);
    y += 6;
    // The cut at 26 characters includes the six of the prefix. When the line is empty, y still
    // advances, so the lines below keep their distance from the title.
    const QString cnpj = LinhaCnpjFaturaDeb(f, s("CNPJ: ")).left(26);
    if (!cnpj.isEmpty()) h.label(QRectF(0, y, w, 4.5), cnpj, fonteRel(8), Qt::AlignHCenter | Qt::AlignVCenter);
    y += 5;
    // The name comes from the first sorted row; razaoCliente serves when no expense was placed.
    const QString lkCliente = dados->rowCount() ? dados->value(0, s("lk_cliente")).toString() : f.razaoCliente;
    h.label(QRectF(0, y, w, 4.5), s("Cliente: ") + lkCliente, fonteRel(9, true));
    y += 5;
    h.label(QRectF(0, y, w, 4.5),
            fr.usarDatas ? s("Período: de ") + dataRel(f.inicio) + s(" até ") + dataRel(f.fim) : s("Período não informado"),
            fonteRel(8));
    y += 5;
    h.line(0, y, w, y);
    h.height = y + 1;

    // Gives the four groups the same header and subtotal footer. The group breaks on chave but
    // prints campo, because the composite keys are not readable text. The returned reference lets
    // the caller extend a band.
    const auto grupo = [&](const char* nome, const char* chave, const QString& cabecalho, const char* campo,
                           const QString& rodape) -> report::Group& {
        report::Group& g = r->groupByField(QString::fromLatin1(nome), QString::fromLatin1(chave));
        g.header.height = 5.5;
        g.header.label(QRectF(0, 0.5, 40, 5), cabecalho, fonteRel(8, true));
        g.header.field(QRectF(40, 0.5, w - 40, 5), QString::fromLatin1(campo)).font = fonteRel(8, true);
        g.footer.height = 5.5;
        g.footer.label(QRectF(w - 140, 0.5, 60, 5), rodape, fonteRel(8, true), Qt::AlignRight | Qt::AlignVCenter);
        g.footer.field(QRectF(w - 78, 0.5, 40, 5), QString::fromLatin1(campo)).font = fonteRel(8, true);
        g.footer.sum(QRectF(w - 35, 0.5, 35, 5), s("ValorT"), mascara).font = fonteRel(8, true);
        return g;
    };
    // Called from the widest group to the narrowest, matching both the sort and the way the keys
    // extend each other in qRelacDeb.
    grupo("Conta", "PRConta", s("Conta identificadora:"), "PRConta", s("Sub-total da conta identificadora:"));
    grupo("Principal", "kPrincipal", s("Pasta principal: "), "Principal", s("Sub-total da pasta principal:"));
    grupo("Pasta", "kPasta", s("Pasta:"), "Pasta", s("Sub-total da pasta:"));
    // The innermost header also carries the folder's details and the column titles, so the titles
    // are repeated for each process; its height is therefore reset after the extra lines are
    // added.
    report::Group& p = grupo("Processo", "kProcesso", s("Processo:"), "Processo", s("Sub-total do processo:"));
    p.header.label(QRectF(0, 5.5, 40, 4.5), fr.observacao ? s("Observação:") : s("Outra Parte:"), fonteRel(8));
    p.header.field(QRectF(40, 5.5, w - 40, 4.5), fr.observacao ? s("ObsPasta") : s("OutraParte")).font = fonteRel(8);
    p.header.label(QRectF(0, 10, 40, 4.5), s("Descrição:"), fonteRel(8));
    report::Element& desc = p.header.field(QRectF(40, 10, w - 40, 4.5), s("DescricaoCompleta"));
    desc.font = fonteRel(8);
    desc.wrap = true;
    const qreal colunas = 15;
    // These positions must match the field positions of the detail band below.
    const QList<std::pair<qreal, const char*>> titulos{{0, "Advogado"},   {45, "Tipo"},      {85, "Data"},
                                                      {105, "Total"},    {130, "Descrição"}, {w - 20, "Nº Próprio"}};
    for (const auto& [x, titulo] : titulos)
        p.header.label(QRectF(x, colunas, 25, 4.5), QString::fromUtf8(titulo), fonteRel(7, true));
    p.header.height = colunas + 5;

    report::Band& d = r->detail();
    d.height = 4.5;
    d.field(QRectF(0, 0, 44, 4.5), s("Advogado")).font = fonteRel(7);
    d.field(QRectF(45, 0, 39, 4.5), s("Tipo")).font = fonteRel(7);
    d.field(QRectF(85, 0, 20, 4.5), s("Data")).font = fonteRel(7);
    d.field(QRectF(105, 0, 22, 4.5), s("ValorT"), mascara, Qt::AlignRight | Qt::AlignVCenter).font = fonteRel(7);
    // The width stops 2 short of the number column: it starts at 130 and ends at w - 22, while
    // Numero starts at w - 20.
    report::Element& obs = d.field(QRectF(130, 0, w - 152, 4.5), s("Descricao"));
    obs.font = fonteRel(7);
    obs.wrap = true;
    d.field(QRectF(w - 20, 0, 20, 4.5), s("Numero")).font = fonteRel(7);

    report::Band& sm = r->summary();
    sm.line(0, 1, w, 1);
    sm.label(QRectF(w - 90, 2, 50, 5), s("Valor total:"), fonteRel(9, true), Qt::AlignRight | Qt::AlignVCenter);
    sm.sum(QRectF(w - 35, 2, 35, 5), s("ValorT"), mascara).font = fonteRel(9, true);
    qreal ys = 7;
    // For an unregistered client the discount is replaced by an empty amount, which affects both
    // the discount line and the net value.
    const Currency desconto = fr.clienteConhecido ? f.desconto : Currency();
    if (desconto > Currency(0)) {
        sm.label(QRectF(w - 90, ys, 50, 5), s("Desconto:"), fonteRel(8), Qt::AlignRight | Qt::AlignVCenter);
        sm.label(QRectF(w - 35, ys, 35, 5), valorRel(desconto, " #,##0.00"), fonteRel(8), Qt::AlignRight | Qt::AlignVCenter);
        ys += 5;
    }
    sm.label(QRectF(w - 90, ys, 50, 5), s("Valor líquido:"), fonteRel(9, true), Qt::AlignRight | Qt::AlignVCenter);
    // The net value starts from totalCorrente, not from the sum printed above. With 100.00 and a
    // discount of 10.00 it prints 90.00 at 12 and the band is 18 high; without a discount it moves
    // up to 7 and the height is 13.
    sm.label(QRectF(w - 35, ys, 35, 5), valorRel(fr.totalCorrente - desconto, " #,##0.00"), fonteRel(9, true),
             Qt::AlignRight | Qt::AlignVCenter);
    sm.height = ys + 6;
    RodapeFaturaDeb(*r, f, w);
    return r;
}

// Adds up expenses that share all four key parts: two of 10.00 and 5.00 with the same client name,
// type, process and day become one row of 15.00. Clients are keyed by name, so two codes with the
// same name are merged, and codes absent from nomes share an empty name.
std::vector<LinhaMerrowDeb> qryMerrowDeb(const std::vector<DebiteFatura>& debites, const QHash<QString, QString>& nomes,
                                         bool transConta)
{
    const QString naoInformado = s("Não informado");
    using Chave = std::tuple<QString, QString, QString, QDate>;
    QMap<Chave, Currency> somas;
    for (const DebiteFatura& d : debites) {
        const QStringList& p = d.processos; // NumPrc1, NumPrc3, NumPrc2, NumPrc4
        // The list holds the third number before the second, so the indexes are swapped to pass
        // them as 1, 2, 3, 4. A list of any other size counts as having no process.
        QString processo = p.size() == 4 ? core::UltimoNumeroProcesso(p[0], p[2], p[1], p[3]) : QString();
        if (processo.isEmpty()) processo = naoInformado;
        const QString tipo = d.tipoExt.isEmpty() ? naoInformado : d.tipoExt;
        // A new key starts from a default amount. transConta decides which of the expense's two
        // amounts is summed, for the whole run.
        somas[Chave(nomes.value(d.cliente), tipo, processo, d.data.date())] += transConta ? d.valorFaturar : d.valorT;
    }
    std::vector<LinhaMerrowDeb> r;
    for (auto i = somas.cbegin(); i != somas.cend(); ++i)
        r.push_back({std::get<0>(i.key()), std::get<1>(i.key()), std::get<2>(i.key()), std::get<3>(i.key()), i.value()});
    // The types in the language's order ("Cópias" before "Custas").
    QCollator ordem(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // A plain QString comparison goes by character code and would put "ó" after "u", hence the
    // collator. Rows with equal type and date keep the map's ascending order of client and
    // process, because the sort is stable.
    std::stable_sort(r.begin(), r.end(), [&ordem](const LinhaMerrowDeb& x, const LinhaMerrowDeb& y) {
        if (const int c = ordem.compare(x.tipo, y.tipo); c != 0) return c < 0;
        return x.data > y.data;
    });
    return r;
}

// The separators are fixed, so an empty bairro still leaves ", " followed by " - ". The postal
// code and phone part is appended directly and has to bring its own leading separator.
QString LinhaEnderecoMerrowDeb(const EnderecoCapaDeb& e)
{
    return e.endereco + s(", ") + e.bairro + s(" - ") + e.cidade + s("/") + e.uf + CepTelefoneFaxDeb(e);
}

// Expects f.linhas already ordered by type, as qryMerrowDeb returns them. The header uses fixed
// offsets, since it has no logo or other optional block to make room for.
std::unique_ptr<report::BandedReport> repMerrow(const FaturaMerrowDeb& f)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(s("Fatura de Reembolso de Despesas"));
    r->setPage(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
    r->setDuplex(f.frenteVerso);
    r->setMargins(QMarginsF(12, 10, 12, 10));
    auto t = std::make_shared<report::TableData>(QStringList{s("Cliente"), s("TipoDespesa"), s("ProcessoAtual"), s("Data"), s("Total")});
    for (const LinhaMerrowDeb& l : f.linhas)
        t->addRow({l.cliente, l.tipo, l.processo, dataRel(l.data), QVariant::fromValue(l.total)});
    r->setData(t);
    const qreal w = r->contentWidth();
    const QString mascara = s("R$ #,##0.00");

    report::Band& h = r->pageHeader();
    h.label(QRectF(w - 40, 0, 40, 4), s("Página [PAGE]"), fonteRel(7), Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(w - 40, 4, 40, 4), dataRel(QDate::currentDate()), fonteRel(7), Qt::AlignRight | Qt::AlignVCenter);
    h.label(QRectF(0, 9, w, 6), s("Fatura de Reembolso de Despesas"), fonteRel(12, true), Qt::AlignHCenter | Qt::AlignVCenter);
    h.label(QRectF(0, 16, w, 4.5), (s("CNPJ: ") + f.cnpj).left(26), fonteRel(8));
    // A client code with no match leaves the label with nothing after it.
    h.label(QRectF(0, 21, w, 4.5), s("Cliente: ") + f.cliente.value_or(QString()), fonteRel(9, true));
    h.label(QRectF(0, 26, w, 4.5),
            f.usarDatas ? s("Período: De ") + dataRel(f.inicio) + s(" até ") + dataRel(f.fim) : s("Período: Não informado"),
            fonteRel(8));
    h.label(QRectF(0, 32, 70, 4.5), s("Tipo de despesa"), fonteRel(8, true));
    h.label(QRectF(70, 32, 50, 4.5), s("Nº do Processo"), fonteRel(8, true));
    h.label(QRectF(125, 32, 25, 4.5), s("Data"), fonteRel(8, true));
    h.label(QRectF(w - 35, 32, 35, 4.5), s("Total"), fonteRel(8, true), Qt::AlignRight | Qt::AlignVCenter);
    h.line(0, 37, w, 37);
    h.height = 38;

    // The type is printed once in the group header; the detail band leaves 0 to 70 blank under
    // that column title.
    report::Group& g = r->groupByField(s("Tipo"), s("TipoDespesa"));
    g.header.height = 5.5;
    g.header.field(QRectF(0, 0.5, 70, 5), s("TipoDespesa")).font = fonteRel(8, true);
    g.footer.height = 6;
    g.footer.label(QRectF(w - 80, 0.5, 40, 5), s("Subtotal:"), fonteRel(8, true), Qt::AlignRight | Qt::AlignVCenter);
    g.footer.sum(QRectF(w - 38, 0.5, 38, 5), s("Total"), mascara).font = fonteRel(8, true);

    report::Band& d = r->detail();
    d.height = 4.5;
    d.field(QRectF(70, 0, 50, 4.5), s("ProcessoAtual")).font = fonteRel(7);
    d.field(QRectF(125, 0, 25, 4.5), s("Data")).font = fonteRel(7);
    d.field(QRectF(w - 38, 0, 38, 4.5), s("Total"), mascara, Qt::AlignRight | Qt::AlignVCenter).font = fonteRel(7);

    report::Band& sm = r->summary();
    sm.height = 9;
    sm.line(0, 1, w, 1);
    sm.label(QRectF(w - 80, 2, 40, 5), s("Total a pagar:"), fonteRel(9, true), Qt::AlignRight | Qt::AlignVCenter);
    // The amount due is the plain sum of the rows' totals; no discount enters this layout.
    sm.sum(QRectF(w - 38, 2, 38, 5), s("Total"), mascara).font = fonteRel(9, true);

    report::Band& rp = r->pageFooter();
    rp.height = 6;
    rp.label(QRectF(0, 1, w, 4.5), LinhaEnderecoMerrowDeb(f.endereco), fonteRel(7), Qt::AlignHCenter | Qt::AlignVCenter);
    return r;
}

} // namespace lavrix::expenses
