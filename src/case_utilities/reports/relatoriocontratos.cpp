/*
 * Builds two contract reports that share a header and a footer. The landscape listing has one data
 * row per contract and prints it through a fixed set of columns, with an optional pair of wrapped
 * texts for the parties. The portrait analytic report flattens contracts, folders and their lists
 * into one table of generic text columns, where each row carries a kind and a list number. Its
 * single detail band holds the elements of all kinds on top of one another, and conditions on
 * those two values pick what prints and how tall the row is.
 */
#include "case_utilities/reports/relatoriocontratos.h"

#include "case_utilities/rules/relcontrato.h"
#include "platform/report/datasource.h"
#include "platform/report/format.h"
#include "platform/report/wrappedtext.h"

#include <QHash>

namespace lavrix::case_utilities {

namespace {

QString sRelCt(const char* t) { return QString::fromUtf8(t); }

QFont fonteRelCt(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("Arial"), pontos);
    f.setBold(negrito);
    return f;
}

// An invalid date becomes an empty cell.
QString dataTextoRelCt(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

QString dinheiroRelCt(Currency v) { return report::formatValue(QVariant::fromValue(v), QStringLiteral("#,##0.00")); }

report::Expression campoRelCt(const QString& nome)
{
    return [nome](const report::Context& x) { return x.value(nome); };
}

// Sets the footer from the firm's address. It only needs the page and margins to be set first, as
// the width comes from contentWidth.
void rodapeRelCt(report::BandedReport& r, const CabecalhoRelContrato& c)
{
    const qreal w = r.contentWidth();
    report::Band& rod = r.pageFooter();
    rod.height = 8;
    rod.line(0, 1, w, 1, 0.3);
    rod.label(QRectF(0, 2.5, w, 5), c.endereco, fonteRelCt(8), Qt::AlignCenter);
}

// The header scheme of the settings row: the logo placed by Grf_* (210
// units to the right of its left) or hidden, the band grown by AlturaBand.
void cabecalhoRelCt(report::Band& cab, const CabecalhoRelContrato& c, qreal w, const QString& titulo,
                    const QString& pagina, report::Element** extra)
{
    // The references taken below are used together in the placement call, so the element storage
    // must not move while the labels and the image are being added.
    cab.elements.reserve(40);
    report::Element& nome = cab.label(QRectF(0, 1, w, 6), c.empresa, fonteRelCt(12, true), Qt::AlignCenter);
    report::Element& tit = cab.label(QRectF(0, 8, w, 7), titulo, fonteRelCt(14, true), Qt::AlignCenter);
    report::Element& hora = cab.label(QRectF(w - 50, 1, 50, 5), QStringLiteral("[DATETIME]"), fonteRelCt(8),
                                      Qt::AlignRight | Qt::AlignVCenter);
    report::Element& pag = cab.label(QRectF(w - 50, 6, 50, 5), pagina + QStringLiteral("[PAGE]"), fonteRelCt(8),
                                     Qt::AlignRight | Qt::AlignVCenter);
    report::Element& imagem = cab.image(QRectF(0, 0, 30, 12), c.logo);
    core::PosicaoLogo pos = c.posicaoLogo;
    // The shift is made on a copy, so the caller's settings stay as they were: a stored left of 0
    // is placed at 210.
    pos.esquerda += 210;
    // The numbers repeat the tops used above and must change with them: 8, 1 and 6 for title, time
    // and page, 15 for the optional extra line, and the following 1 for the firm's name. The base
    // height is 22 with the extra line and 17 without. Both callers read cab.height right
    // afterwards to place what lies below, so this has to run before they do.
    core::PosicionaLogoRelatorio(imagem, cab, nome, {&tit, &hora, &pag, extra ? *extra : nullptr}, {8, 1, 6, 15}, 1,
                                 extra ? 22 : 17, pos);
    // Done after the placement, so that a null logo stays hidden whatever the settings row asked
    // for.
    if (c.logo.isNull()) imagem.visible = false;
}

} // namespace

std::unique_ptr<report::BandedReport> RelListagemContratos(const CabecalhoRelContrato& c,
                                                           const QList<LinhaRelContrato>& linhas)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("Listagem de Contratos"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    r->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r->setDuplex(c.duplex);
    // With no rows the report is still to be printed, with its header and a total of zero.
    r->setPrintsWithoutData(true);
    // The 15 names pair up by position with the values in addRow. The description is put through
    // simplified because it gets a single line of 4 mm, while the parties' texts are only trimmed
    // and keep their inner line breaks for the wrapping.
    auto d = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Numero"), QStringLiteral("OutraParte"), QStringLiteral("Tipo_Cli"), QStringLiteral("PRConta"),
        QStringLiteral("Dt_Inicio"), QStringLiteral("Dt_Fim"), QStringLiteral("Dt_Assinatura"), QStringLiteral("Prazo"),
        QStringLiteral("Renovacao"), QStringLiteral("Status"), QStringLiteral("Tipo"), QStringLiteral("NomeAdv"),
        QStringLiteral("Descricao"), QStringLiteral("clientes_parte_1"), QStringLiteral("fornecedores_parte_2")});
    d->reserve(int(linhas.size()));
    for (const LinhaRelContrato& l : linhas)
        d->addRow({l.numero, OutraParteListagem(l), l.tipoCli, l.prConta, dataTextoRelCt(l.dtInicio),
                   dataTextoRelCt(l.dtFim), dataTextoRelCt(l.dtAssinatura), TextoPrazoListagem(l.vigTipo, l.vigPrazo),
                   TextoRenovacaoListagem(l.renTipo), TextoStatusContrato(l.status), l.tipo, l.nomeAdv,
                   l.descricao.simplified(), l.clientesParte1.trimmed(), l.fornecedoresParte2.trimmed()});
    r->setData(d);
    const qreal w = r->contentWidth();

    report::Band& cab = r->pageHeader();
    cabecalhoRelCt(cab, c, w, QStringLiteral("Listagem de Contratos"), QStringLiteral("Pag. "), nullptr);
    // The column heads hang from the height the shared header ended up with, so a taller logo band
    // pushes them down.
    const qreal y = cab.height;
    struct ColunaRelCt {
        const char* titulo;
        const char* campo;
        qreal x, largura;
    };
    const ColunaRelCt colunas[] = {
        {"Num. Contrato", "Numero", 0, 24},          {"Cliente / Fornecedor", "OutraParte", 24, 56},
        {"Contrato com", "Tipo_Cli", 80, 18},        {"Conta Cliente", "PRConta", 98, 20},
        {"Data Inicio", "Dt_Inicio", 118, 17},       {"Data Fim", "Dt_Fim", 135, 17},
        {"Assinatura", "Dt_Assinatura", 152, 17},    {"Prazo Vigência", "Prazo", 169, 24},
        {"Renovação", "Renovacao", 193, 24},         {"Status", "Status", 217, 27},
        {"Tipo", "Tipo", 244, 20},                   {"Responsável", "NomeAdv", 264, w - 264}};
    // Spans the three date columns, 3 * 17 = 51 from x = 118, as a common head above them.
    cab.label(QRectF(118, y, 51, 4), QStringLiteral("Data"), fonteRelCt(7, true), Qt::AlignCenter);
    for (const ColunaRelCt& col : colunas)
        cab.label(QRectF(col.x, y + 4, col.largura, 4.5), sRelCt(col.titulo), fonteRelCt(7, true));
    cab.label(QRectF(24, y + 8.5, 94, 4.5), sRelCt("Descrição"), fonteRelCt(7, true));
    // Runs as the bottom of the heads. With y = 17 it is 30, or 34.5 once the parties' line is
    // added, which puts the rule at 30.5 or 35 and the band height at 31.5 or 36.
    qreal fim = y + 13;
    if (c.partes) {
        cab.label(QRectF(24, fim, 120, 4.5), QStringLiteral("Parte 1"), fonteRelCt(7, true));
        cab.label(QRectF(150, fim, w - 150, 4.5), QStringLiteral("Parte 2"), fonteRelCt(7, true));
        fim += 4.5;
    }
    cab.line(0, fim + 0.5, w, fim + 0.5, 0.3);
    cab.height = fim + 1.5;

    report::Band& det = r->detail();
    det.elements.reserve(64);
    for (const ColunaRelCt& col : colunas) det.field(QRectF(col.x, 0.5, col.largura, 4), QString::fromLatin1(col.campo));
    det.field(QRectF(24, 4.5, w - 24, 4), QStringLiteral("Descricao"));
    if (c.partes) {
        // The widths 120 and w - 150 must equal those of the rectangles below, and the left edges
        // 24 and 150 those of the heads, so that the text is counted as it is laid out and stands
        // under its caption.
        auto p1 = std::make_shared<report::WrappedText>(campoRelCt(QStringLiteral("clientes_parte_1")), fonteRelCt(8), 120, 12);
        auto p2 = std::make_shared<report::WrappedText>(campoRelCt(QStringLiteral("fornecedores_parte_2")), fonteRelCt(8),
                                                        w - 150, 12);
        report::addWrappedLines(det, p1, QRectF(24, 8.5, 120, 4), 4);
        report::addWrappedLines(det, p2, QRectF(150, 8.5, w - 150, 4), 4);
        // The taller of the two texts decides: with 3 and 5 lines the row is 9.5 + 20 = 29.5. The
        // shared pointers are captured by value to keep both texts alive as long as the band.
        det.heightOf = [p1, p2](const report::Context& x) {
            return 9.5 + 4.0 * std::max(p1->lineCount(x), p2->lineCount(x));
        };
    } else {
        det.height = 9.5;
    }

    report::Band& sum = r->summary();
    sum.height = 7;
    sum.line(0, 0.5, w, 0.5, 0.3);
    sum.label(QRectF(0, 1.5, 40, 5), QStringLiteral("Total de contratos:"), fonteRelCt(8, true));
    sum.count(QRectF(40, 1.5, 15, 5)).mask = QStringLiteral("##0");
    rodapeRelCt(*r, c);
    return r;
}

namespace {

// The analytic report prints one row per line of the layout: a contract's
// block, a folder's block, a list's heading or one line of a list.
enum KindRelCt { kContratoRelCt = 0, kPastaRelCt = 1, kTituloRelCt = 2, kLinhaRelCt = 3 };
// Text columns per row, besides the kind and the list number. It must not fall below the longest
// row, the folder's with 23 texts, because the row builder drops whatever lies beyond it.
constexpr int kColunasRelCt = 26;

// Describes one list of the analytic report: its heading, and its columns from left to right in
// the order in which the row values are given.
struct ListaRelCt {
    const char* titulo;
    std::vector<std::pair<const char*, qreal>> colunas; // caption, width
};

// The index is the list number stored in the data rows and must be 0 to 4, as it is not checked.
// The array is built on the first call and lives until the program ends, so the returned reference
// stays valid. Reordering the entries means renumbering the calls that fill the rows.
const ListaRelCt& listaRelCt(int i)
{
    static const ListaRelCt listas[] = {
        {"Distribuições",
         {{"Processo", 36}, {"Instância", 25}, {"Hectares", 24}, {"Alvará", 40}, {"Município", 35}, {"UF", 10}, {"Atual", 12}}},
        {"Objetos/Observações", {{"Objeto", 50}, {"Valor", 25}, {"Parte", 35}, {"Descrição", 85}}},
        {"Movimentações", {{"Data", 18}, {"Advogado", 35}, {"Movimento", 45}, {"Valor", 25}, {"Descrição", 75}}},
        {"Prazos",
         {{"Data", 18}, {"Movimento", 35}, {"Para", 28}, {"Criado por", 28}, {"Status", 14}, {"Fechamento", 20},
          {"Observação", 55}}},
        {"Mapa de Pagamentos",
         {{"Status", 35}, {"Observação", 60}, {"Valor", 25}, {"Valor Pago", 25}, {"Vencimento", 24}, {"Pagamento", 24}}},
    };
    return listas[i];
}

// Names the generic columns c0, c1 and so on. The table and the fields both take their names from
// here, which keeps them in step.
QString cRelCt(int i) { return QStringLiteral("c") + QString::number(i); }

// The value columns of a list that are amounts print to the right.
bool valorRelCt(const char* legenda) { return qstrncmp(legenda, "Valor", 5) == 0; }

// The date columns print centred, clear of an amount beside them.
bool dataColunaRelCt(const char* legenda)
{
    // Compares the whole caption, unlike the amounts, which go by the first five characters so
    // that both "Valor" and "Valor Pago" count. A date column with a new caption has to be added
    // here to be centred.
    for (const char* d : {"Data", "Vencimento", "Pagamento", "Fechamento"})
        if (qstrcmp(legenda, d) == 0) return true;
    return false;
}

} // namespace

std::unique_ptr<report::BandedReport> RelAnaliticoContratos(const CabecalhoRelContrato& c, const RelAnalitico& dados)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("Listagem de Contratos"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r->setDuplex(c.duplex, true);
    r->setPreviewPageWidth(true);
    r->setPrintsWithoutData(true);
    QStringList campos{QStringLiteral("k"), QStringLiteral("lista")};
    for (int i = 0; i < kColunasRelCt; ++i) campos << cRelCt(i);
    auto d = std::make_shared<report::TableData>(campos);
    // Adds one row and fills the missing texts with empty strings, so that every row has the 2 +
    // 26 values the table was declared with. Rows without a list pass -1, which no list condition
    // matches.
    const auto linha = [&](int k, int lista, const QStringList& t) {
        QVariantList v{k, lista};
        for (int i = 0; i < kColunasRelCt; ++i) v << (i < t.size() ? t.at(i) : QString());
        d->addRow(v);
    };
    // The heading goes to c0 and the captions from c1 on, one column further than the values they
    // stand over. For "Prazos" the caption "Data" is in c1, while the date of each line is in c0.
    const auto titulo = [&](int lista) {
        QStringList t{sRelCt(listaRelCt(lista).titulo)};
        for (const auto& [legenda, largura] : listaRelCt(lista).colunas) t << sRelCt(legenda);
        linha(kTituloRelCt, lista, t);
    };
    // Row indices by folder code, one hash for each of the lists 0 to 3. They are built once, so a
    // folder finds its rows without scanning the full lists, and the indices keep the input order.
    QHash<QString, QList<int>> porPasta[4];
    for (int i = 0; i < dados.distribuicoes.size(); ++i) porPasta[0][dados.distribuicoes[i].pasta] << i;
    for (int i = 0; i < dados.objetos.size(); ++i) porPasta[1][dados.objetos[i].pasta] << i;
    for (int i = 0; i < dados.movimentos.size(); ++i) porPasta[2][dados.movimentos[i].pasta] << i;
    for (int i = 0; i < dados.prazos.size(); ++i) porPasta[3][dados.prazos[i].pasta] << i;
    // The order of addRow calls is the print order: the contract, then each of its folders
    // followed by that folder's lists, then the contract's payments. Folders and payments whose
    // number matches no contract are not printed.
    for (const ContratoAnalitico& k : dados.contratos) {
        linha(kContratoRelCt, -1,
              {k.numero, k.tipo, k.cliente, k.status, k.dtInicio, k.dtFim, k.dtAssinatura, k.responsavel, k.prazo,
               k.renovacao, k.moeda, k.contato, k.unidade, k.solicitante, k.master ? QStringLiteral("X") : QString(),
               k.descricao});
        for (const PastaAnalitica& p : dados.pastas) {
            if (p.contrato != k.numero) continue;
            linha(kPastaRelCt, -1,
                  {p.contrato, p.codigo, p.cliente, p.tipoDemanda, p.refCliente, p.conta, p.descricao, p.responsavel,
                   p.status, p.volume, p.socio, p.tipoP, p.faseP, p.obs, p.comarca + QStringLiteral(" / ") + p.uf,
                   dinheiroRelCt(p.valorCausa), dinheiroRelCt(p.valorPCausa), p.psucesso, dinheiroRelCt(p.valorCond),
                   dinheiroRelCt(p.valorFinal), p.moeda, p.statusPrc, p.vara});
            // value returns an empty list for a folder without rows and adds nothing to the hash.
            // The lookup goes by folder code alone, so a folder that stands under two contracts
            // shows the same lists under both.
            const QList<int> ds = porPasta[0].value(p.codigo), os = porPasta[1].value(p.codigo),
                             ms = porPasta[2].value(p.codigo), zs = porPasta[3].value(p.codigo);
            // A heading is added only when lines follow, so an empty list leaves no trace on the
            // page.
            if (!ds.isEmpty()) titulo(0);
            for (int i : ds) {
                const DistribuicaoAnalitica& x = dados.distribuicoes[i];
                linha(kLinhaRelCt, 0,
                      {x.processo, x.instancia, x.hectares, x.tribunal, x.comarca, x.uf,
                       x.atual ? QStringLiteral("X") : QString()});
            }
            if (!os.isEmpty()) titulo(1);
            for (int i : os) {
                const ObjetoAnalitico& x = dados.objetos[i];
                linha(kLinhaRelCt, 1, {x.objeto, dinheiroRelCt(x.valor), x.parte, x.descricao});
            }
            if (!ms.isEmpty()) titulo(2);
            for (int i : ms) {
                const MovimentoAnalitico& x = dados.movimentos[i];
                linha(kLinhaRelCt, 2, {x.data, x.advogado, x.codMov, dinheiroRelCt(x.valor), x.texto.simplified()});
            }
            if (!zs.isEmpty()) titulo(3);
            for (int i : zs) {
                const PrazoAnalitico& x = dados.prazos[i];
                linha(kLinhaRelCt, 3, {x.data, x.codMov, x.para, x.criadoPor, x.status, x.fechamento, x.obs.simplified()});
            }
        }
        // Payments belong to the contract, not to a folder, and are found by scanning. The flag
        // puts the heading before the first match only and leaves it out when there is none.
        bool comPagamentos = false;
        for (const PagamentoAnalitico& x : dados.pagamentos) {
            if (x.contrato != k.numero) continue;
            if (!comPagamentos) titulo(4);
            comPagamentos = true;
            // The note is squeezed into one line because list rows have a fixed height. A payment
            // without a paid amount leaves that cell empty, which sets it apart from one paid with
            // zero.
            linha(kLinhaRelCt, 4,
                  {x.status, x.obs.simplified(), dinheiroRelCt(x.valor),
                   x.valorPago ? dinheiroRelCt(*x.valorPago) : QString(), x.vencimento, x.pagamento});
        }
    }
    r->setData(d);
    const qreal w = r->contentWidth();

    report::Band& cab = r->pageHeader();
    cab.elements.reserve(40); // the CNPJ line's address must hold while the header is laid out
    report::Element* cnpj = nullptr;
    {
        // Created before the shared header so that its address can be handed over and the line
        // moved with the rest. Without a CNPJ the element is still there with an empty text, so
        // the header keeps the same height and the period its place.
        report::Element& e = cab.label(QRectF(0, 15, w / 2, 5),
                                       c.cnpj.isEmpty() ? QString() : QStringLiteral("CNPJ: ") + c.cnpj, fonteRelCt(8));
        cnpj = &e;
    }
    cabecalhoRelCt(cab, c, w, QStringLiteral("Listagem de Contratos"), sRelCt("Pág. "), &cnpj);
    // The period on the CNPJ's line, moved down as it was.
    const qreal yPeriodo = cab.height - 7;
    // At the base height of 22 this gives 22 - 7 = 15, the top of the CNPJ line, and it follows
    // the band when the settings make it taller. It therefore has to come after the shared header.
    cab.label(QRectF(w / 2, yPeriodo, w / 2, 5), c.periodo, fonteRelCt(8), Qt::AlignRight | Qt::AlignVCenter);
    cab.line(0, cab.height - 0.5, w, cab.height - 0.5, 0.3);

    report::Band& det = r->detail();
    det.elements.reserve(200);
    // Condition for the elements of one kind of row. All kinds share the detail band and overlap,
    // so an element added without such a condition would print on every row.
    const auto de = [](int k) { return [k](const report::Context& x) { return x.value(QStringLiteral("k")).toInt() == k; }; };
    // The same for list rows, which must also match the list number, as the five lists reuse the
    // same columns with different widths.
    const auto daLista = [](int k, int lista) {
        return [k, lista](const report::Context& x) {
            return x.value(QStringLiteral("k")).toInt() == k && x.value(QStringLiteral("lista")).toInt() == lista;
        };
    };
    // A bold caption of width lr with its value right after it, lv wide: the call for "Tipo:" puts
    // the caption at 70 to 82 and c1 at 82 to 132. The last argument is the position of the text
    // in the row built above, not the order on the page, so inserting a text in that row shifts
    // the numbers here.
    const auto par = [&](int k, qreal x, qreal y, qreal lr, qreal lv, const char* legenda, int col) {
        det.label(QRectF(x, y, lr, 4.5), sRelCt(legenda), fonteRelCt(8, true)).printIf = de(k);
        det.field(QRectF(x + lr, y, lv, 4.5), cRelCt(col)).printIf = de(k);
    };
    // The contract's block.
    det.line(0, 1, w, 1, 0.4).printIf = de(kContratoRelCt);
    par(kContratoRelCt, 0, 2, 18, 50, "Contrato:", 0);
    par(kContratoRelCt, 70, 2, 12, 50, "Tipo:", 1);
    par(kContratoRelCt, 135, 2, 12, w - 147, "Status:", 3);
    par(kContratoRelCt, 0, 6.5, 22, w - 22, "Outra Parte:", 2);
    par(kContratoRelCt, 0, 11, 22, 25, "Data inicial:", 4);
    par(kContratoRelCt, 50, 11, 20, 25, "Data final:", 5);
    par(kContratoRelCt, 98, 11, 32, 25, "Data de assinatura:", 6);
    par(kContratoRelCt, 0, 15.5, 22, 60, "Responsável:", 7);
    par(kContratoRelCt, 85, 15.5, 30, 35, "Prazo de vigência:", 8);
    par(kContratoRelCt, 150, 15.5, 20, w - 170, "Renovação:", 9);
    par(kContratoRelCt, 0, 20, 14, 20, "Moeda:", 10);
    par(kContratoRelCt, 40, 20, 16, 60, "Contato:", 11);
    par(kContratoRelCt, 120, 20, 16, w - 136, "Unidade:", 12);
    par(kContratoRelCt, 0, 24.5, 22, 80, "Solicitante:", 13);
    // The box and the mark in c14 share the centre 26.75, so the "X" of a master contract falls in
    // the middle; otherwise the box stays empty.
    det.box(QRectF(110, 25.25, 3, 3)).printIf = de(kContratoRelCt);
    det.field(QRectF(110, 24.5, 3, 4.5), cRelCt(14), {}, Qt::AlignCenter).printIf = de(kContratoRelCt);
    det.label(QRectF(114, 24.5, 80, 4.5), QStringLiteral("Contrato master desta outra parte"), fonteRelCt(8)).printIf =
        de(kContratoRelCt);
    // The folder's block.
    det.label(QRectF(0, 1, 75, 5), QStringLiteral("Dados da Pasta/Processo DNPM - Contrato:"), fonteRelCt(9, true))
        .printIf = de(kPastaRelCt);
    det.field(QRectF(75, 1, 60, 5), cRelCt(0)).printIf = de(kPastaRelCt);
    par(kPastaRelCt, 0, 6, 12, 50, "Pasta:", 1);
    par(kPastaRelCt, 60, 6, 22, 62, "Outra parte:", 2);
    par(kPastaRelCt, 145, 6, 24, w - 169, "Outra parte é:", 3);
    par(kPastaRelCt, 0, 10.5, 45, 50, "Identificação da Outra Parte:", 4);
    par(kPastaRelCt, 100, 10.5, 36, 50, "Conta da Outra Parte:", 5);
    par(kPastaRelCt, 0, 15, 20, w - 20, "Descrição:", 6);
    par(kPastaRelCt, 0, 19.5, 32, 60, "Gestor responsável:", 7);
    par(kPastaRelCt, 95, 19.5, 14, 30, "Status:", 8);
    par(kPastaRelCt, 145, 19.5, 16, w - 161, "Volume:", 9);
    par(kPastaRelCt, 0, 24, 25, 60, "Gestor sócio:", 10);
    par(kPastaRelCt, 0, 28.5, 40, 55, "Tipo do Processo DNPM:", 11);
    par(kPastaRelCt, 100, 28.5, 40, w - 140, "Fase do Processo DNPM:", 12);
    par(kPastaRelCt, 0, 33, 22, w - 22, "Observação:", 13);
    par(kPastaRelCt, 0, 37.5, 18, 80, "Município:", 14);
    // The amounts are placed one by one because they print to the right, an alignment that par
    // does not pass on. The texts c15 and c16 stand side by side after this one caption.
    det.label(QRectF(0, 42, 28, 4.5), QStringLiteral("Valor da Causa:"), fonteRelCt(8, true)).printIf = de(kPastaRelCt);
    det.field(QRectF(28, 42, 28, 4.5), cRelCt(15), {}, Qt::AlignRight | Qt::AlignVCenter).printIf = de(kPastaRelCt);
    det.field(QRectF(58, 42, 28, 4.5), cRelCt(16), {}, Qt::AlignRight | Qt::AlignVCenter).printIf = de(kPastaRelCt);
    par(kPastaRelCt, 95, 42, 28, w - 123, "Prob. de Ganho:", 17);
    det.label(QRectF(0, 46.5, 28, 4.5), QStringLiteral("Valor arbitrado:"), fonteRelCt(8, true)).printIf = de(kPastaRelCt);
    det.field(QRectF(28, 46.5, 28, 4.5), cRelCt(18), {}, Qt::AlignRight | Qt::AlignVCenter).printIf = de(kPastaRelCt);
    det.label(QRectF(95, 46.5, 22, 4.5), QStringLiteral("Valor Final:"), fonteRelCt(8, true)).printIf = de(kPastaRelCt);
    det.field(QRectF(117, 46.5, 28, 4.5), cRelCt(19), {}, Qt::AlignRight | Qt::AlignVCenter).printIf = de(kPastaRelCt);
    // The lists: a heading with the captions, then one line per row.
    for (int lista = 0; lista < 5; ++lista) {
        const ListaRelCt& l = listaRelCt(lista);
        // The payments start at the left edge like the contract they belong to; the four lists of
        // a folder are indented by 5.
        const qreal recuo = lista == 4 ? 0 : 5;
        det.field(QRectF(recuo, 0.5, w - recuo, 4.5), cRelCt(0)).printIf = daLista(kTituloRelCt, lista);
        // back() is the heading field added just above, so nothing may be added between the two
        // statements.
        det.elements.back().font = fonteRelCt(9, true);
        qreal x = recuo;
        int col = 0;
        for (const auto& [legenda, largura] : l.colunas) {
            const Qt::Alignment a =
                (valorRelCt(legenda) ? Qt::AlignRight : dataColunaRelCt(legenda) ? Qt::AlignHCenter : Qt::AlignLeft) |
                Qt::AlignVCenter;
            // Each column gets two fields over the same x and width: the caption, read from col +
            // 1 because c0 holds the heading, and below the value, read from col. Their conditions
            // never hold for the same row, and the shared alignment keeps caption and value in
            // line.
            report::Element& t = det.field(QRectF(x, 5, largura, 4.5), cRelCt(col + 1), {}, a);
            t.printIf = daLista(kTituloRelCt, lista);
            t.font = fonteRelCt(7, true);
            det.field(QRectF(x, 0.25, largura, 4), cRelCt(col), {}, a).printIf = daLista(kLinhaRelCt, lista);
            x += largura;
            ++col;
        }
    }
    // Each height covers the lowest element of its kind: the contract's last line ends at 24.5 +
    // 4.5 = 29 in 30, the folder's at 51 in 52, the captions at 9.5 in 10, and a list line at 4.25
    // in 4.5. A line added to a block needs its height raised here too.
    det.heightOf = [](const report::Context& x) -> qreal {
        switch (x.value(QStringLiteral("k")).toInt()) {
        case kContratoRelCt: return 30;
        case kPastaRelCt: return 52;
        case kTituloRelCt: return 10;
        default: return 4.5;
        }
    };
    rodapeRelCt(*r, c);
    return r;
}

} // namespace lavrix::case_utilities
