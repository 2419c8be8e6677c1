/*
 * Turns lawyer records into printable reports: a plain listing, a salary history per lawyer and a
 * listing by unit with subtotals. Each one starts from the same standard page, fills an in-memory
 * table and then lays out bands whose fields name that table's columns. The plain listing prints a
 * record set that the caller has loaded, while the other two run the search built from the
 * filters. Column names link table and layout as strings, so both sides have to be changed
 * together.
 */
#include "registries/reports/relatoriosadvogado.h"

#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/report/datasource.h"
#include "platform/text/texthelpers.h"

#include <algorithm>

namespace lavrix::registries {

namespace {

using ::lavrix::text::s;
const QFont kNegrito(QStringLiteral("Arial"), 8, QFont::Bold);
const QString kMoeda = QStringLiteral("R$ #,##0.00");
constexpr auto kEsq = Qt::AlignLeft | Qt::AlignVCenter;
constexpr auto kDir = Qt::AlignRight | Qt::AlignVCenter;

// The title is used twice, as the report's own title and as the heading of the standard listing.
std::unique_ptr<report::BandedReport> novo(const QString& titulo, const report::FirmHeader& firma)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(titulo);
    report::applyStandardListing(*rel, firma, titulo);
    return rel;
}

} // namespace

namespace {

// Joins the columns of row i with commas and skips blank ones after the first: "Rua A", "" and
// "Recife" give "Rua A, Recife". colunas needs at least one name, because first() is called
// unconditionally.
QString juntaPreenchidos(const db::RecordSet& rs, int i, const QStringList& colunas)
{
    QString linha = rs.valueAt(i, colunas.first()).toString().trimmed();
    for (qsizetype c = 1; c < colunas.size(); ++c) {
        const QString v = rs.valueAt(i, colunas[c]).toString().trimmed();
        if (!v.isEmpty()) linha += QStringLiteral(", ") + v;
    }
    return linha;
}

} // namespace

// The state's column is a parameter so that record sets which name it differently can share the
// line.
QString LinhaEnderecoListagem(const db::RecordSet& rs, int i, const QString& colunaUF)
{
    return juntaPreenchidos(rs, i, {QStringLiteral("Endereco"), QStringLiteral("Bairro"), QStringLiteral("Cidade"), colunaUF,
                                    QStringLiteral("Cep")});
}

QString LinhaFonesListagem(const db::RecordSet& rs, int i)
{
    return juntaPreenchidos(rs, i, {QStringLiteral("Fone1"), QStringLiteral("Fone2"), QStringLiteral("Fax")});
}

std::unique_ptr<report::BandedReport> ListagemAdvogados(const db::RecordSet& advogados, const report::FirmHeader& firma)
{
    auto rel = novo(QStringLiteral("Listagem de Advogados"), firma);
    // Endereco and Fones are composed texts here, not columns of the record set. The values in
    // addRow follow the order of these names.
    auto dados = std::make_shared<report::TableData>(
        QStringList{QStringLiteral("Codigo"), QStringLiteral("Nome"), QStringLiteral("Endereco"), QStringLiteral("Fones"),
                    QStringLiteral("OAB"), QStringLiteral("Status")});
    for (int i = 0; i < advogados.recordCount(); ++i) {
        auto v = [&](const char* c) { return advogados.valueAt(i, QLatin1String(c)).toString().trimmed(); };
        dados->addRow({v("Codigo"), v("Nome"), LinhaEnderecoListagem(advogados, i, QStringLiteral("UF")),
                       LinhaFonesListagem(advogados, i), v("OAB"), v("Status")});
    }
    report::Band& det = rel->detail();
    // Three lines of height 4 start at 0, 4 and 8 and end at 12; the remaining 2 separate one
    // lawyer from the next.
    det.height = 14;
    det.field({0, 0, 35, 4}, QStringLiteral("Codigo"));
    det.field({37, 0, 150, 4}, QStringLiteral("Nome"));
    det.field({0, 4, 190, 4}, QStringLiteral("Endereco"));
    det.field({0, 8, 115, 4}, QStringLiteral("Fones"));
    det.label({118, 8, 10, 4}, QStringLiteral("OAB:"), kNegrito);
    det.field({129, 8, 35, 4}, QStringLiteral("OAB"));
    det.field({166, 8, 25, 4}, QStringLiteral("Status"));
    report::Band& soma = rel->summary();
    soma.height = 6;
    soma.label({0, 0, 15, 5}, QStringLiteral("Total:"), kNegrito);
    soma.count({15, 0, 20, 5}, kEsq);
    rel->setData(dados);
    return rel;
}

// The filters arrive by value, so the adjustments stay in the returned copy and the caller's own
// are unchanged. Whatever is not set here, the unit included, keeps the caller's choice.
FiltrosAdvogado FiltrosRelatorioCargos(FiltrosAdvogado f)
{
    // Choosing a unit also brings in the lawyers without one; with no unit chosen the flag stays
    // as it came.
    if (!f.unidade.isEmpty()) f.incluiSemUnidade = true;
    f.salarioNuloComoZero = false;
    f.saidaDe = f.saidaAte = QDate();
    f.somenteCorrespondentes = false;
    f.somenteBackOffice = false;
    f.ordem = FiltrosAdvogado::Ordem::Nome;
    return f;
}

std::unique_ptr<report::BandedReport> ListagemSalarios(db::Database& db, const FiltrosAdvogado& f,
                                                       const report::FirmHeader& firma)
{
    auto rel = novo(s("Listagem de Salários - Advogados"), firma);
    const ConsultaAdvogados c = MontaPesquisaAdvogados(f);
    auto dados = std::make_shared<report::TableData>(QStringList{QStringLiteral("Codigo"), QStringLiteral("Nome"),
                                                                 QStringLiteral("dt_salario"), QStringLiteral("cargo"),
                                                                 QStringLiteral("salario")});
    db::Query q = db.select(c.sql, c.params);
    while (q.next()) {
        const QString codigo = q.text(QStringLiteral("Codigo"));
        const QString nome = q.text(QStringLiteral("Nome"));
        // One query per lawyer reads the salary history, the latest entry first. Because the loops
        // are nested, the rows of a lawyer stand together in the table, as the grouping by Codigo
        // needs.
        db::Query h = db.select(QStringLiteral("SELECT dt_salario, cargo, salario FROM rirod_advogado_dados "
                                              "WHERE advogado = :a ORDER BY dt_salario DESC"),
                               {{QStringLiteral("a"), codigo}});
        bool algum = false;
        while (h.next()) {
            algum = true;
            dados->addRow({codigo, nome, h.date(QStringLiteral("dt_salario")), h.text(QStringLiteral("cargo")),
                           QVariant::fromValue(h.money(QStringLiteral("salario")))});
        }
        // A lawyer without history still gets one row, with empty values, so that the group header
        // is printed. Three salary entries give three rows, none gives this single one.
        if (!algum) dados->addRow({codigo, nome, QVariant(), QVariant(), QVariant()});
    }
    report::Band& cab = rel->columnHeader();
    cab.height = 6;
    cab.label({10, 0, 25, 5}, QStringLiteral("Data"), kNegrito);
    cab.label({40, 0, 100, 5}, QStringLiteral("Cargo"), kNegrito);
    cab.label({145, 0, 45, 5}, s("Salário"), kNegrito, kDir);
    // Grouped by code and not by name, so two lawyers with the same name stay apart.
    report::Group& g = rel->groupByField(QStringLiteral("advogado"), QStringLiteral("Codigo"));
    g.header.height = 6;
    g.header.field({0, 0, 40, 5}, QStringLiteral("Codigo")).font = kNegrito;
    g.header.field({42, 0, 150, 5}, QStringLiteral("Nome")).font = kNegrito;
    report::Band& det = rel->detail();
    det.height = 5;
    // Suppresses the line for the placeholder row added above, leaving just the lawyer's header.
    det.printIf = [](const report::Context& c) { return !c.value(QStringLiteral("dt_salario")).isNull(); };
    det.field({10, 0, 25, 5}, QStringLiteral("dt_salario"), QStringLiteral("dd/MM/yyyy"));
    det.field({40, 0, 100, 5}, QStringLiteral("cargo"));
    det.field({145, 0, 45, 5}, QStringLiteral("salario"), kMoeda, kDir);
    rel->setData(dados);
    return rel;
}

std::unique_ptr<report::BandedReport> ListagemPorUnidade(db::Database& db, const FiltrosAdvogado& f,
                                                         const report::FirmHeader& firma)
{
    auto rel = novo(QStringLiteral("Listagem de Advogados por Unidade"), firma);
    // The last column starts at 245 and is 35 wide, so the lines reach 280 and need the wide page.
    rel->setOrientation(QPageLayout::Landscape);
    const ConsultaAdvogados c = MontaPesquisaAdvogados(f);
    struct Linha {
        QString unidade, nome;
        QVariant entrada, cargo, salario, fixo, indireto;
    };
    QList<Linha> linhas;
    // The search becomes the subquery Q, so it has to deliver Codigo, Nome, dt_entrada,
    // CargoAtual, SalarioAtual and Unidade. The averages are subqueries and not joins, so a lawyer
    // with fixed costs of 100 and 300 stays one row with 200. The LEFT JOIN keeps lawyers whose
    // unit is empty or unknown.
    db::Query q = db.select(
        QStringLiteral("SELECT Q.Nome, Q.dt_entrada, Q.CargoAtual, Q.SalarioAtual, U.Descricao AS DescUnidade, "
                       "(SELECT AVG(C.custo_fixo) FROM Rirod_CustoAdv C WHERE C.advogado = Q.Codigo) AS MediaFixo, "
                       "(SELECT AVG(C.custo_indireto) FROM Rirod_CustoAdv C WHERE C.advogado = Q.Codigo) AS MediaIndireto "
                       "FROM (") +
            c.sql + QStringLiteral(") Q LEFT JOIN Rirod_Unidade U ON U.Codigo = Q.Unidade"),
        c.params);
    // Null stays null, so a missing salary or cost is not turned into an amount.
    auto moeda = [](const QVariant& v) { return v.isNull() ? QVariant() : QVariant::fromValue(Currency::fromVariant(v)); };
    while (q.next()) {
        QString unidade = q.text(QStringLiteral("DescUnidade")).trimmed();
        // Covers a lawyer without a unit as well as one whose unit has no description; they all
        // share this group.
        if (unidade.isEmpty()) unidade = s("Não informada");
        linhas.append({unidade, q.text(QStringLiteral("Nome")), q.date(QStringLiteral("dt_entrada")),
                       q.value(QStringLiteral("CargoAtual")), moeda(q.value(QStringLiteral("SalarioAtual"))),
                       moeda(q.value(QStringLiteral("MediaFixo"))), moeda(q.value(QStringLiteral("MediaIndireto")))});
    }
    // Rows of a unit must be adjacent for the group subtotals, so this order replaces the one
    // requested in the filters. It runs after the substitute name is set, which places "Não
    // informada" alphabetically among the units. The comparison follows the locale, so accented
    // names sort where a reader expects them.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        const int u = QString::localeAwareCompare(a.unidade, b.unidade);
        return u != 0 ? u < 0 : QString::localeAwareCompare(a.nome, b.nome) < 0;
    });
    auto dados = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Unidade"), QStringLiteral("Nome"), QStringLiteral("Entrada"), QStringLiteral("Cargo"),
        QStringLiteral("Salario"), QStringLiteral("CustoFixo"), QStringLiteral("CustoIndireto")});
    for (const Linha& l : linhas)
        dados->addRow({l.unidade, l.nome, l.entrada, l.cargo, l.salario, l.fixo, l.indireto});

    report::Band& cab = rel->columnHeader();
    cab.height = 6;
    cab.label({0, 0, 80, 5}, QStringLiteral("Nome"), kNegrito);
    cab.label({82, 0, 25, 5}, s("Contratação"), kNegrito);
    cab.label({109, 0, 60, 5}, QStringLiteral("Cargo"), kNegrito);
    cab.label({171, 0, 35, 5}, s("Salário"), kNegrito, kDir);
    cab.label({208, 0, 35, 5}, s("Custo fixo"), kNegrito, kDir);
    cab.label({245, 0, 35, 5}, s("Custo indireto"), kNegrito, kDir);
    // The group breaks on the unit's description, so two units with the same description print as
    // one.
    report::Group& g = rel->groupByField(QStringLiteral("unidade"), QStringLiteral("Unidade"));
    g.header.height = 6;
    g.header.field({0, 0, 200, 5}, QStringLiteral("Unidade")).font = kNegrito;
    g.footer.height = 7;
    g.footer.label({109, 1, 60, 5}, QStringLiteral("Sub-totais:"), kNegrito);
    report::Band& det = rel->detail();
    det.height = 5;
    det.field({0, 0, 80, 5}, QStringLiteral("Nome"));
    det.field({82, 0, 25, 5}, QStringLiteral("Entrada"), QStringLiteral("dd/MM/yyyy"));
    det.field({109, 0, 60, 5}, QStringLiteral("Cargo"));
    report::Band& soma = rel->summary();
    soma.height = 7;
    soma.label({109, 1, 60, 5}, QStringLiteral("Total geral:"), kNegrito);
    // Each amount gets its detail field, unit subtotal and grand total at the same x. Starting at
    // 171 and adding 37 gives 171, 208 and 245, the positions of the three headings above; moving
    // a heading means changing these numbers too.
    qreal x = 171;
    for (const char* campo : {"Salario", "CustoFixo", "CustoIndireto"}) {
        det.field({x, 0, 35, 5}, QLatin1String(campo), kMoeda, kDir);
        g.footer.sum({x, 1, 35, 5}, QLatin1String(campo), kMoeda).font = kNegrito;
        soma.sum({x, 1, 35, 5}, QLatin1String(campo), kMoeda).font = kNegrito;
        x += 37;
    }
    rel->setData(dados);
    return rel;
}

} // namespace lavrix::registries
