/*
 * Builds the printed list of deadlines in two stages: rows first, layout second. The rows come
 * either from a listing already loaded (DadosListagemPrazos) or from a statement that
 * ConsultaCrandel composes and DadosCrandel runs. Both produce a table with the same fields,
 * kCampos, so ListagemPrazos can lay out either one without knowing its source. The layouts differ
 * in their columns, and the two general ones also group the rows. Captions pass through rotulo,
 * which swaps words for certain installations while the field names stay the same.
 */
#include "agenda/reports/relatorioagenda.h"

#include "agenda/rules/ajusteagenda.h"
#include "agenda/rules/listagemagenda.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/report/datasource.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>

namespace lavrix::agenda {

namespace {

using ::lavrix::text::s;

// These names also fix the order of the values in each row: addRow receives them by position, so a
// field added here needs a value at the same place in DadosListagemPrazos and in DadosCrandel. The
// columns and groups of ListagemPrazos refer to the fields by these names.
const QStringList kCampos = {s("Advogado"), s("Cliente"),  s("Tribunal"), s("Comarca"),    s("UF"),
                             s("Processo"), s("Inserido"), s("Flag"),     s("Pasta"),      s("Varas"),
                             s("Prazo"),    s("Movimentacao"), s("Obs"),  s("OutraParte"), s("DescricaoPasta"),
                             s("PrazoFatal"), s("Fechamento")};

// Binds values and collects conditions.
struct Condicoes {
    QString where;
    db::Params params;
    int n = 0;
    // Stores the value under the next free name and returns its placeholder: the first call binds
    // c1 and returns ":c1". A placeholder kept in a variable can stand in the statement more than
    // once.
    QString valor(const QVariant& v)
    {
        const QString nome = s("c%1").arg(++n);
        params.insert(nome, v);
        return QLatin1Char(':') + nome;
    }
    // The parentheses keep an OR inside its own condition; without them it would escape the
    // surrounding ANDs. The leading AND relies on the statement ending in "WHERE 1 = 1".
    void e(const QString& c) { where += s(" AND (") + c + s(")"); }
    QString contem(const QString& coluna, const QString& texto)
    {
        return s("fold(%1) LIKE fold(%2)").arg(coluna, valor(QLatin1Char('%') + texto + QLatin1Char('%')));
    }
    QString comeca(const QString& coluna, const QString& texto) { return s("%1 LIKE %2").arg(coluna, valor(texto + QLatin1Char('%'))); }
    void faixa(const QString& coluna, const FaixaDatas& f)
    {
        if (!f.usar) return;
        // BETWEEN includes both ends, so running from 00:00:00 to 23:59:59 takes in the whole last
        // day. C++ leaves open which valor call runs first; the numbering may vary, but each
        // placeholder still stands beside its own value.
        e(s("%1 BETWEEN %2 AND %3").arg(coluna, valor(QDateTime(f.de, QTime(0, 0, 0))), valor(QDateTime(f.ate, QTime(23, 59, 59)))));
    }
};

// The header labels of the installation.
QString rotulo(const RotulosRelatorio& r, const QString& texto)
{
    // The mining captions win over those of a service firm: with both in force "Tribunal" becomes
    // "Nº Alvará", not "Local". A caption missing from this map, such as "UF", falls through to
    // the next test and may end unchanged.
    if (TemAjusteAgenda(r.instalacao, DiferencaAgenda::RotulosMineracao)) {
        static const QHash<QString, QString> corlan = {{s("Processo"), s("Processo DNPM")}, {s("Tribunal"), s("Nº Alvará")},
                                                       {s("Comarca"), s("Município")},     {s("Varas"), s("Hectares")},
                                                       {s("Vara"), s("Hectares")},         {s("Advogado"), s("Gestor")},
                                                       {s("Cliente"), s("Outra Parte")}};
        if (corlan.contains(texto)) return corlan.value(texto);
    }
    if (r.prestadora) {
        if (texto == QLatin1String("Tribunal")) return s("Local");
        if (texto == QLatin1String("Comarca")) return s("Cidade");
        if (texto == QLatin1String("Advogado")) return s("Funcionario");
    }
    return texto;
}

// One printed column: the caption before rotulo, the field of kCampos it shows, its width and, for
// dates, the display mask.
struct Coluna {
    const char* titulo;
    const char* campo;
    qreal largura; // mm
    const char* mascara = nullptr;
};

} // namespace

std::shared_ptr<report::TableData> DadosListagemPrazos(const db::RecordSet& l)
{
    auto dados = std::make_shared<report::TableData>(kCampos);
    dados->reserve(l.recordCount());
    // A column the listing does not carry gives an empty value instead of a failed lookup, so the
    // row keeps its 17 positions.
    const auto v = [&](int i, const char* c) { return l.findField(s(c)) ? l.valueAt(i, s(c)) : QVariant(); };
    for (int i = 0; i < l.recordCount(); ++i) {
        dados->addRow({v(i, "Advogado_ext"), v(i, "Cliente_ext"), v(i, "Tribunal_ext"), v(i, "Comarca"), v(i, "UF"),
                       NumProcAtual(v(i, "NumPrc1").toString(), v(i, "NumPrc2").toString(), v(i, "NumPrc3").toString()),
                       v(i, "NomeInseridoPor"), v(i, "Flag"), v(i, "Pasta"), v(i, "VarasDesc"), v(i, "Data_Prazo"),
                       v(i, "Mov_ext"), v(i, "Obs"), v(i, "OutraParte"), v(i, "Descricao"), v(i, "prazo_fatal"),
                       v(i, "Data_Fech")});
    }
    return dados;
}

// Each filled filter adds one condition and binds its values, and the statement is put together
// last. When erro is set, sql and params are still empty, so the caller has to look at erro before
// running the query.
PesquisaAgenda ConsultaCrandel(const FiltroAgenda& f, const db::Dialect& dialect)
{
    PesquisaAgenda out;
    Condicoes m;
    if (!f.cliente.isEmpty()) m.e(m.comeca(s("P.Cliente"), f.cliente));
    if (!f.descricao.isEmpty()) m.e(m.contem(s("P.Descricao"), f.descricao));
    if (!f.pasta.isEmpty()) m.e(s("A.Pasta = ") + m.valor(f.pasta));
    // The number may stand in any of the four case number fields, so the four tests are joined by
    // OR within a single condition.
    if (!f.numeroProcesso.isEmpty())
        m.e(QStringList{m.contem(s("P.NumPrc1"), f.numeroProcesso), m.contem(s("P.NumPrc2"), f.numeroProcesso),
                        m.contem(s("P.NumPrc3"), f.numeroProcesso), m.contem(s("P.NumPrc4"), f.numeroProcesso)}
                .join(s(" OR ")));
    bool ok = false;
    // Text that is empty or not a whole number leaves ok false and adds no condition. The same
    // holds for the entry number below.
    if (const qlonglong mov = f.movNumero.trimmed().toLongLong(&ok); ok) m.e(s("A.Mov = ") + m.valor(mov));
    if (const qlonglong ident = f.agNumero.trimmed().toLongLong(&ok); ok) m.e(s("A.Ident = ") + m.valor(ident));
    if (!f.cidade.isEmpty()) m.e(s("P.Comarca = ") + m.valor(f.cidade));
    if (!f.observacao.isEmpty()) m.e(m.contem(s("A.Obs"), f.observacao));
    if (!f.uf.isEmpty()) m.e(s("P.UF = ") + m.valor(f.uf));
    if (f.naoLidos) m.e(s("A.prazo_lido = 0"));
    if (!f.outraParte.isEmpty()) m.e(m.contem(s("P.OutraParte"), f.outraParte));
    if (f.datas.usar) {
        // Bound once and kept in variables, because the test with the notice date uses each limit
        // twice.
        const QString de = m.valor(QDateTime(f.datas.de, QTime(0, 0, 0)));
        const QString ate = m.valor(QDateTime(f.datas.ate, QTime(23, 59, 59)));
        if (f.avisadosNoPeriodo)
            m.e(s("(%1 BETWEEN %2 AND %3) OR (A.Data_Prazo BETWEEN %2 AND %3)")
                    .arg(dialect.addDays(s("A.Data_Prazo"), s("-COALESCE(A.Aviso_dias, 0)")), de, ate));
        else
            m.e(s("A.Data_Prazo BETWEEN %1 AND %2").arg(de, ate));
    }
    m.faixa(s("A.Data"), f.insercao);
    m.faixa(s("A.prazo_fatal"), f.prazoFatal);
    if (!f.prazoPara.isEmpty()) {
        const QString adv = m.valor(f.prazoPara);
        // With copies included, an entry also counts when the lawyer has a row for it in
        // Rirod_Copia_Prazo; both tests share the one bound value.
        m.e(f.tambemCopiados ? s("A.Advogado = %1 OR A.Ident IN (SELECT CP.Ident_Agenda FROM Rirod_Copia_Prazo CP WHERE CP.Advogado = %1)").arg(adv)
                             : s("A.Advogado = ") + adv);
    }
    if (!f.inseridoPor.isEmpty()) m.e(s("A.Advogado_or = ") + m.valor(f.inseridoPor));
    if (!f.tribunal.isEmpty()) m.e(m.comeca(s("P.Tribunal"), f.tribunal));
    if (!f.unidade.isEmpty()) m.e(m.comeca(s("A.Unidade"), f.unidade));
    // A code ending in a dot stands for a whole branch: "3.1." finds every code beginning that
    // way, while "3.1" finds only itself.
    if (!f.movimentacao.isEmpty())
        m.e(f.movimentacao.endsWith(QLatin1Char('.')) ? m.comeca(s("A.CodMov"), f.movimentacao) : s("A.CodMov = ") + m.valor(f.movimentacao));
    if (!f.todos) {
        QStringList status;
        if (f.ativos) status << s("0");
        if (f.inativos) status << s("1");
        if (f.aConfirmar) status << s("2");
        // An empty list would produce "IN ()", which is not valid SQL, so the search is refused
        // with a message. With ativos and aConfirmar checked the condition reads "A.Status IN (0,
        // 2)".
        if (status.isEmpty()) {
            out.erro = semStatusMensagem();
            return out;
        }
        m.e(s("A.Status IN (") + status.join(s(", ")) + s(")"));
    }
    if (!f.setor.isEmpty()) m.e(m.comeca(s("P.Setor"), f.setor));
    const QString ordens[] = {s(" ORDER BY A.Data_Prazo"), s(" ORDER BY P.Tribunal, P.Comarca, P.Varas"), s(" ORDER BY C.Razao")};
    // The left joins keep an entry whose folder, client or movement code has no match, unless a
    // filter on the folder's fields is set, since a comparison with NULL is not true. The clamp
    // keeps the index inside ordens: 7 sorts by C.Razao, -1 by the deadline.
    out.sql = s("SELECT A.Data_Prazo, A.prazo_fatal, A.CodMov, P.Cliente, P.Descricao, P.NumPrc1, P.NumPrc2, P.NumPrc3, "
                "P.NumPrc4, A.Obs, A.Pasta, A.Mov, A.Ident, P.Comarca, P.UF, A.prazo_lido, P.OutraParte, A.Aviso_dias, "
                "A.Data, A.Advogado, A.Advogado_or, P.Tribunal, A.Unidade, A.Status, P.Setor, P.Varas, C.Razao, "
                "M.Descricao AS DescrMov FROM Rirod_Agenda_table A "
                "LEFT JOIN Rirod_Pastas P ON A.Pasta = P.Codigo_Comp LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
                "LEFT JOIN Rirod_CodMov M ON M.Codigo = A.CodMov WHERE 1 = 1") +
              m.where + ordens[std::clamp(f.ordem, 0, 2)];
    out.params = m.params;
    return out;
}

std::shared_ptr<report::TableData> DadosCrandel(db::Database& db, const PesquisaAgenda& c)
{
    auto dados = std::make_shared<report::TableData>(kCampos);
    db::Query q = db.select(c.sql, c.params);
    while (q.next()) {
        QString processo;
        // Goes on to the next field only while the text found so far is blank; if all three are
        // blank, NumPrc1 is what remains.
        for (const char* n : {"NumPrc3", "NumPrc2", "NumPrc1"})
            if (processo.trimmed().isEmpty()) processo = q.text(s(n));
        // The empty values hold the places of Advogado, Flag and Fechamento, which this listing's
        // layout does not print.
        dados->addRow({QVariant(), q.value(s("Razao")), q.value(s("Tribunal")), q.value(s("Comarca")), q.value(s("UF")), processo,
                       q.value(s("Advogado_or")), QVariant(), q.value(s("Pasta")), q.value(s("Varas")), q.value(s("Data_Prazo")),
                       q.value(s("DescrMov")), q.value(s("Obs")), q.value(s("OutraParte")), q.value(s("Descricao")),
                       q.value(s("prazo_fatal")), QVariant()});
    }
    return dados;
}

// Sets up page, bands and columns, then hands the rows to the report. The rows are not sorted
// here; their order is the caller's concern.
std::unique_ptr<report::BandedReport> ListagemPrazos(std::shared_ptr<report::TableData> dados, LayoutRelatorio layout,
                                                     const RotulosRelatorio& rotulos, const report::FirmHeader& firma)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(s("Listagem de Prazos"));
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    rel->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    const qreal w = rel->contentWidth();
    const QFont pequena(s("Arial"), 7);
    QFont negrito(s("Arial"), 8);
    negrito.setBold(true);
    QFont firmaFonte(s("Arial"), 12);
    firmaFonte.setBold(true);
    QFont tituloFonte(s("Arial"), 14);
    tituloFonte.setBold(true);

    // Page header: firm, date and time, page, title, the order.
    report::Band& cab = rel->pageHeader();
    cab.height = 24;
    cab.label(QRectF(0, 0, w - 60, 6), firma.name, firmaFonte);
    cab.label(QRectF(w - 60, 0, 60, 5), s("[DATETIME]"), pequena, Qt::AlignRight | Qt::AlignVCenter);
    cab.label(QRectF(w - 60, 5, 60, 5), s("Pag. [PAGE]"), pequena, Qt::AlignRight | Qt::AlignVCenter);
    cab.label(QRectF(0, 8, w, 8), s("Listagem de Prazos"), tituloFonte, Qt::AlignCenter);
    if (layout != LayoutRelatorio::Crandel)
        cab.label(QRectF(0, 17, w, 5),
                  layout == LayoutRelatorio::AdvogadoCliente ? s("Ordenação:   Data do Prazo") : s("Ordenação:   Tribunal, Comarca, Vara"),
                  negrito);
    cab.line(0, 23, w, 23, 0.3);

    report::Band& rod = rel->pageFooter();
    rod.height = 8;
    rod.line(0, 1, w, 1, 0.3);
    rod.label(QRectF(0, 2, w, 5), firma.addressLine, pequena, Qt::AlignCenter);

    // The widths add up to 267 mm in the two general layouts and 277 mm in the third, within the
    // 284.3 mm that landscape A4 leaves between its margins (297 less twice 6.35). Widening a
    // column has to stay inside that limit.
    std::vector<Coluna> colunas;
    if (layout == LayoutRelatorio::AdvogadoCliente) {
        colunas = {{"Tribunal", "Tribunal", 18}, {"Comarca", "Comarca", 18}, {"UF", "UF", 7}, {"Processo", "Processo", 24},
                   {"Inserido Por", "Inserido", 17}, {"S", "Flag", 6}, {"Pasta", "Pasta", 14}, {"Varas", "Varas", 16},
                   {"Prazo", "Prazo", 20, "dd/MM/yyyy hh:mm"}, {"Movimentação", "Movimentacao", 20}, {"Observações", "Obs", 36},
                   {"Outra Parte", "OutraParte", 18}, {"Descrição da Pasta", "DescricaoPasta", 24},
                   {"Prazo Fatal", "PrazoFatal", 14, "dd/MM/yyyy"}, {"Data Fechamento", "Fechamento", 15, "dd/MM/yyyy"}};
    } else if (layout == LayoutRelatorio::Tribunal) {
        colunas = {{"Vara", "Varas", 16}, {"Advogado", "Advogado", 20}, {"UF", "UF", 7}, {"Processo", "Processo", 24},
                   {"Inserido Por", "Inserido", 17}, {"S", "Flag", 6}, {"Pasta", "Pasta", 14}, {"Cliente", "Cliente", 20},
                   {"Prazo", "Prazo", 20, "dd/MM/yyyy hh:mm"}, {"Movimentação", "Movimentacao", 20}, {"Observações", "Obs", 34},
                   {"Outra Parte", "OutraParte", 18}, {"Descrição da Pasta", "DescricaoPasta", 22},
                   {"Prazo Fatal", "PrazoFatal", 14, "dd/MM/yyyy"}, {"Data Fechamento", "Fechamento", 15, "dd/MM/yyyy"}};
    } else {
        colunas = {{"Processo", "Processo", 34}, {"Cliente", "Cliente", 40}, {"Prazo", "Prazo", 26, "dd/MM/yyyy hh:mm"},
                   {"Movimentação", "Movimentacao", 40}, {"Observação", "Obs", 70}, {"Descrição da Pasta", "DescricaoPasta", 45},
                   {"Prazo Fatal", "PrazoFatal", 22, "dd/MM/yyyy"}};
    }
    report::Band& titulos = rel->columnHeader();
    report::Band& det = rel->detail();
    titulos.height = 6;
    det.height = 5;
    // Estimates the height from the length of the observation, the column that wraps. The division
    // is whole: 59 characters give 5 mm, 60 give 8, 150 give 11, and from 540 on the limit of 30
    // applies.
    det.heightOf = [](const report::Context& c) {
        const int n = c.value(s("Obs")).toString().size();
        return qMin(30.0, 5.0 + 3.0 * (n / 60));
    };
    qreal x = 0;
    // Caption and field share the same x and width, so headings stay above their values; x then
    // moves on by the column's width.
    for (const Coluna& c : colunas) {
        titulos.label(QRectF(x, 0, c.largura, 5), rotulo(rotulos, s(c.titulo)), negrito);
        report::Element& e = det.field(QRectF(x, 0, c.largura, 5), s(c.campo), c.mascara ? s(c.mascara) : QString());
        e.font = pequena;
        e.wrap = QLatin1String(c.campo) == QLatin1String("Obs");
        x += c.largura;
    }
    titulos.line(0, 5.5, w, 5.5, 0.2);

    // The two fields that form the group are missing from that layout's columns, so the group
    // header is where they are printed.
    if (layout != LayoutRelatorio::Crandel) {
        const bool porAdvogado = layout == LayoutRelatorio::AdvogadoCliente;
        const QString a = porAdvogado ? s("Advogado") : s("Tribunal");
        const QString b = porAdvogado ? s("Cliente") : s("Comarca");
        report::Group& g = rel->addGroup(s("Grupo"), [a, b](const report::Context& c) {
            // The separator keeps different pairs apart: "AB" with "C" and "A" with "BC" would
            // otherwise give the same key.
            return QVariant(c.value(a).toString() + QLatin1Char('\x1f') + c.value(b).toString());
        });
        g.header.height = 6;
        g.header.label(QRectF(0, 0, 22, 5), rotulo(rotulos, a) + s(":"), negrito);
        g.header.field(QRectF(22, 0, 110, 5), a).font = negrito;
        g.header.label(QRectF(135, 0, 22, 5), rotulo(rotulos, b) + s(":"), negrito);
        g.header.field(QRectF(157, 0, 110, 5), b).font = negrito;
    }
    rel->setData(std::move(dados));
    return rel;
}

} // namespace lavrix::agenda
