// The document search as a table of cases on both engines: owner kinds with
// one and two backslashes, the exact store name, the owner data, the tag
// groups with "E" and "OU", the statuses, quotes and "%" in a description,
// and the client-profile rule on the folder's client.
#include "documents/data/gravacaoged.h"
#include "documents/rules/pesquisaged.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

#include <functional>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Fixture that seeds two folders, four documents and three tags, and keeps the ids of the
// documents in a, b, c and d. A case fills a filter and a context, busca turns them into a
// command, runs it and returns the ids found. Expected lists are therefore written as ids of this
// seed, and a changed row here can change the result of many cases at once.
class PesquisaGed : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The base SetUp can skip or fail without leaving this function, so the state is checked
        // before the database is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // The two clients, "1" and "001", are equal as numbers and differ as text. The client
        // cases below rest on that difference.
        for (const auto& [pasta, cliente] : {std::pair{"P-1", "1"}, std::pair{"P-2", "001"}})
            db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao) "
                                     "VALUES (:p, 'P', :p, :c, 'Ação trabalhista')"),
                      {{"p", QString::fromLatin1(pasta)}, {"c", QString::fromLatin1(cliente)}});
        // The quote and the percent sign in this description, and the store name in the last
        // argument, each serve a case of the table.
        a = doc(QStringLiteral("Pastas"), QStringLiteral("P-1"), QStringLiteral("Petição d'Alma 50%"), status_ged::Guardado,
                QStringLiteral("GED000000001_V2.docx"));
        b = doc(QStringLiteral("Pastas"), QStringLiteral("P-2"), QStringLiteral("Contrato social"), status_ged::Congelado, {});
        // The escaped literal holds a single backslash at run time, so the stored owner kind is
        // CENTRO, one backslash, 01.
        c = doc(QStringLiteral("CENTRO\\01"), QStringLiteral("01"), QStringLiteral("Orçamento do setor"), status_ged::NaoProcessado, {});
        d = doc(QStringLiteral("Agenda"), QStringLiteral("15"), QStringLiteral("Contestação"), status_ged::Guardado, {});
        // Document a gets a tag of both categories, b gets one of "Tipo", and c and d stay
        // untagged. Joined with "E" the two groups give a; joined with "OU" they give a and b.
        const int tipoContrato = meta(QStringLiteral("Tipo"), QStringLiteral("Contrato"));
        const int tipoPeticao = meta(QStringLiteral("Tipo"), QStringLiteral("Petição"));
        const int faseInicial = meta(QStringLiteral("Fase"), QStringLiteral("Inicial"));
        tag(a, tipoPeticao);
        tag(a, faseInicial);
        tag(b, tipoContrato);
        idContrato = tipoContrato;
    }
    int doc(const QString& tabela, const QString& codigo, const QString& descricao, const QString& status, const QString& nick)
    {
        DocumentoGed x;
        x.tabelaOr = tabela;
        x.codigoOr = codigo;
        x.descricao = descricao;
        x.arqStatus = status;
        x.arqNick = nick;
        x.responsavel = QStringLiteral("ana");
        // The documents share this day and the time 09:00, which the date test uses to check the
        // end of its range.
        x.data = QDateTime(QDate(2026, 1, 10), QTime(9, 0));
        return InsereDocumentoGed(db(), x, {});
    }
    int meta(const QString& g, const QString& t)
    {
        // RETURNING hands back the new key in the same statement, so no second query has to look
        // it up.
        return db().scalar(QStringLiteral("INSERT INTO Rirod_ged_MetaCod (MDC_Categoria, MDC_Descricao) VALUES (:g, :t) RETURNING MDC_ID"),
                           {{"g", g}, {"t", t}})
            .toInt();
    }
    void tag(int docId, int metaId)
    {
        db().exec(QStringLiteral("INSERT INTO Rirod_ged_Meta (MD_IDDOC, MD_IDMETA) VALUES (:d, :m)"), {{"d", docId}, {"m", metaId}});
    }
    QList<int> busca(const FiltroPesquisaGed& f, const ContextoPesquisaGed& ctx = {})
    {
        const ComandoGed cmd = ComandoPesquisaGed(f, ctx);
        db::Query q = db().select(cmd.sql, cmd.params);
        QList<int> ids;
        while (q.next()) ids << q.toInt(QStringLiteral("ID_doc"));
        // Sorting makes the comparison independent of the order of the rows. The expected lists
        // name the ids in order of insertion, so they match as long as later documents get higher
        // ids.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static CondicaoMetaGed grupo(const QString& g, bool ou)
    {
        // A group condition names a category and no tag id, so a tag of that category is enough to
        // match. Whether it must be contained stays at the default of the type.
        CondicaoMetaGed m;
        m.grupo = true;
        m.ou = ou;
        m.categoria = g;
        return m;
    }
    int a = 0, b = 0, c = 0, d = 0, idContrato = 0;
};

TEST_P(PesquisaGed, TableOfSearches)
{
    struct Caso {
        const char* nome;
        // Each case changes just the fields it is about; the rest of the filter and the context
        // keep their defaults.
        std::function<void(FiltroPesquisaGed&, ContextoPesquisaGed&)> monta;
        std::function<QList<int>()> esperado;
    };
    // In the first two cases the literals hold one and two backslashes at run time, and both must
    // find c, which is stored with one. "ORCAMENTO" must find "Orçamento", so neither case nor
    // cedilla counts. The store name must match whole: "2" finds nothing although the name of a
    // contains it.
    const QList<Caso> casos = {
        {"cost sector, one backslash", [](auto&, auto& x) { x.dono.tabela = QStringLiteral("CENTRO\\01"); }, [&] { return QList<int>{c}; }},
        {"cost sector, two backslashes", [](auto&, auto& x) { x.dono.tabela = QStringLiteral("CENTRO\\\\01"); }, [&] { return QList<int>{c}; }},
        {"folder owner", [](auto&, auto& x) { x.dono = {QStringLiteral("Pastas"), QStringLiteral("P-2"), 0, 0}; }, [&] { return QList<int>{b}; }},
        {"store name exact", [](auto& f, auto&) { f.numero = QStringLiteral("GED000000001_V2.docx"); }, [&] { return QList<int>{a}; }},
        {"a version alone", [](auto& f, auto&) { f.numero = QStringLiteral("2"); }, [] { return QList<int>{}; }},
        {"owner data without match", [](auto& f, auto&) { f.dadosDono.descricao = QStringLiteral("inexistente"); }, [] { return QList<int>{}; }},
        {"owner data client", [](auto& f, auto&) { f.dadosDono.cliente = QStringLiteral("001"); }, [&] { return QList<int>{b}; }},
        {"two groups E", [](auto& f, auto&) { f.metas = {grupo(QStringLiteral("Tipo"), false), grupo(QStringLiteral("Fase"), false)}; }, [&] { return QList<int>{a}; }},
        {"two groups OU", [](auto& f, auto&) {
             // The "OU" is set on each group and again on the filter as a whole in the next line.
             f.metas = {grupo(QStringLiteral("Tipo"), true), grupo(QStringLiteral("Fase"), true)};
             f.metasOu = true;
         }, [&] { return QList<int>{a, b}; }},
        {"frozen hidden under Guardado", [](auto& f, auto&) { f.status = QStringLiteral("Guardado"); }, [&] { return QList<int>{a, d}; }},
        {"frozen found under Todos", [](auto& f, auto&) { f.status = QStringLiteral("Todos"); }, [&] { return QList<int>{a, b, c, d}; }},
        {"description with a quote", [](auto& f, auto&) { f.descricao = QStringLiteral("d'alma"); }, [&] { return QList<int>{a}; }},
        {"description with a percent", [](auto& f, auto&) { f.descricao = QStringLiteral("0%"); }, [&] { return QList<int>{a}; }},
        {"description folded", [](auto& f, auto&) { f.descricao = QStringLiteral("ORCAMENTO"); }, [&] { return QList<int>{c}; }},
        {"owner kinds chosen", [](auto& f, auto&) { f.tiposDono = {QStringLiteral("Agenda"), QStringLiteral("CENTRO\\01")}; }, [&] { return QList<int>{c, d}; }},
        {"profile IN ('001','012') hides client 1", [](auto&, auto& x) { x.clientesPerfil = QStringList{QStringLiteral("001"), QStringLiteral("012")}; },
         [&] { return QList<int>{b, c, d}; }},
        {"profile NOT IN ('001')", [](auto&, auto& x) {
             // Excluding "001" drops b and keeps a, whose client is "1", so codes are compared as
             // text. Documents c and d do not belong to a folder, and they stay visible under both
             // forms of the profile rule.
             x.clientesPerfil = QStringList{QStringLiteral("001")};
             x.clientesNegados = true;
         }, [&] { return QList<int>{a, c, d}; }},
        {"security condition", [&](auto&, auto& x) { x.seguranca = db::SqlCondition(QStringLiteral("GED.ID_doc <> ?"), {a}); },
         [&] { return QList<int>{b, c, d}; }},
        {"owner-kind exclusion under the parameter", [](auto&, auto& x) {
             // The exclusion of owner kinds is given together with this switch. Both folder
             // documents, a and b, drop out.
             x.controleSeguranca = true;
             x.exclusaoTipos = db::SqlCondition(QStringLiteral("GED.Tabela_OR <> ?"), {QStringLiteral("Pastas")});
         }, [&] { return QList<int>{c, d}; }},
    };
    for (const Caso& k : casos) {
        // A new filter and context for each case, so that nothing set by one case reaches the
        // next.
        FiltroPesquisaGed f;
        ContextoPesquisaGed x;
        k.monta(f, x);
        // The case name is printed on failure, since all cases share this one line.
        EXPECT_EQ(busca(f, x), k.esperado()) << k.nome;
    }
}

TEST_P(PesquisaGed, NotContainedTagKeepsDocumentsWithoutIt)
{
    CondicaoMetaGed m;
    // Just b carries this tag. Documents c and d have no tags at all and must still appear, which
    // a plain join on the tag table would prevent.
    m.idMeta = idContrato;
    m.contem = false;
    FiltroPesquisaGed f;
    f.metas = {m};
    EXPECT_EQ(busca(f), (QList<int>{a, c, d}));
}

TEST_P(PesquisaGed, OwnerKindListFollowsSecurity)
{
    ContextoPesquisaGed x;
    // Document c is the sole one of its owner kind, so hiding it must also take that kind out of
    // the list.
    x.seguranca = db::SqlCondition(QStringLiteral("GED.ID_doc <> ?"), {c});
    const ComandoGed cmd = ComandoTiposDonoGed(x);
    db::Query q = db().select(cmd.sql, cmd.params);
    QStringList tipos;
    while (q.next()) tipos << q.text(QStringLiteral("Tabela_OR"));
    // Two documents belong to "Pastas", yet the kind is expected once. The rows are not sorted
    // here, so the alphabetical order has to come from the command itself.
    EXPECT_EQ(tipos, (QStringList{QStringLiteral("Agenda"), QStringLiteral("Pastas")}));
}

TEST_P(PesquisaGed, DatesCoverWholeDays)
{
    FiltroPesquisaGed f;
    f.usarDatas = true;
    // Start and end are the same day. The documents are dated 09:00, so an end read as midnight at
    // the start of that day would lose all four.
    f.inicio = f.fim = QDate(2026, 1, 10);
    EXPECT_EQ(busca(f).size(), 4);
    f.inicio = f.fim = QDate(2026, 1, 11);
    EXPECT_TRUE(busca(f).isEmpty());
}

TEST(LegendaMetaGed, Captions)
{
    CondicaoMetaGed g;
    g.grupo = true;
    g.categoria = QStringLiteral("Tipo");
    EXPECT_EQ(LegendaCondicaoMetaGed(g), QStringLiteral("E Contém o Grupo Tipo"));
    g.ou = true;
    g.contem = false;
    // The negated group caption has two spaces before "o Grupo", and the comparison is exact.
    EXPECT_EQ(LegendaCondicaoMetaGed(g), QStringLiteral("OU Não Contém  o Grupo Tipo"));
    CondicaoMetaGed t;
    t.categoria = QStringLiteral("Tipo");
    t.descricao = QStringLiteral("Contrato");
    EXPECT_EQ(LegendaCondicaoMetaGed(t), QStringLiteral("E Contém Tipo Contrato"));
}

// The TEST_P cases above run through this instantiation; the caption test is a plain TEST and
// needs no database.
LAVRIX_INSTANTIATE_DB_TEST(PesquisaGed);

} // namespace
