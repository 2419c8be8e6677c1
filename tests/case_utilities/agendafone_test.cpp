// The contact book on both engines: the search over the five registries
// with its filters, the double click's access checks and openings per kind
// with the audit row, and the screen's search.
#include "support/screentest.h"

#include "case_utilities/data/agendafonedados.h"
#include "case_utilities/rules/aberturaagenda.h"
#include "case_utilities/screens/tform_agendafone.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "ui_common/acesso.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/report/page.h"
#include "ui_common/grids/grid.h"
#include "ui_common/janelafilha.h"
#include "ui_common/reports/relatorios.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// Fixture for the contact book tests. SetUp gives each test the same small set of rows, several of
// them chosen to trip a filter: a suspect client, a contact with Status 1, and a name holding an
// apostrophe and a percent sign. The expected lists below are exact, so a row added here can
// change them and the total of 9.
class AgendaFoneTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so this one has to
        // stop by itself before it uses db().
        if (IsSkipped() || HasFatalFailure()) return;
        // C1 has its phone stored with blanks, A1 is both client and supplier through TipoCF 'A',
        // and Q1 carries an apostrophe and "%" in Nome and "_" in Razao for the literal search
        // cases.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status, Fone1, Fone2, Cidade, UF) VALUES "
                  "('C1', 'Ana Souza', 'Souza Ltda', 'C', 'Ativo', '11 3456 7890', NULL, 'São Paulo', 'SP'), "
                  "('C2', 'Bia Prospecta', 'Bia ME', 'C', 'Suspect', NULL, NULL, 'Campinas', 'SP'), "
                  "('F1', 'Forn Papel', 'Papelaria', 'F', 'Ativo', NULL, '21-99887766', 'Rio', 'RJ'), "
                  "('A1', 'Ambos Duo', 'Duo SA', 'A', 'Ativo', NULL, NULL, 'Rio', 'RJ'), "
                  "('Q1', 'D''Ávila 100%', 'Quote_Co', 'C', 'Ativo', NULL, NULL, 'Santos', 'SP')");
        // Dario's phone holds the digits 1134567, the same that the first phone case looks for, so
        // he would turn up there if the Status condition were lost. Cliente links each contact to
        // its owner in Rirod_CliFor.
        db().exec("INSERT INTO Rirod_Contato_Cli (Cliente, Nome, Descricao, Fone1, Status, Cidade, UF) VALUES "
                  "('C1', 'Carla', 'Financeiro', '(11) 2222-3333', 0, 'São Paulo', 'SP'), "
                  "('C1', 'Dario', 'Saiu', '11-34567890', 1, 'São Paulo', 'SP'), "
                  "('F1', 'Edu', 'Vendas', NULL, 0, 'Rio', 'RJ')");
        db().exec("INSERT INTO Rirod_Tipo_OutraParte (Descricao) VALUES ('Perito')");
        // The SELECT picks up the key the database gave to the 'Perito' type. It yields one row
        // only while that table holds a single type.
        db().exec("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte, GrupoContato, Celular, Cidade, UF) "
                  "SELECT 'OP1', 'Otavio Perito', Tipo, 'Peritos', '11-34567890', 'Santos', 'SP' FROM Rirod_Tipo_OutraParte");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status, Fone1) VALUES "
                  "('L1', 'Luiz Prado', 'Prado Adv', 'Ativo', '+55 (11) 5555-0000')");
    }
    void TearDown() override
    {
        // The access check is shared state outside the fixture, so one set by a test has to be
        // dropped before the next test runs.
        ui_common::setAccessCheck({});
        ScreenTest::TearDown();
    }
    // "Descricao:tipo" of the rows found, in order.
    QStringList procura(const FiltroAgenda& f)
    {
        // The order of the result is kept, so comparing these lists also checks the sorting.
        QStringList l;
        for (const LinhaAgenda& r : ProcuraAgenda(db(), f)) l << r.descricao + ':' + r.tipo;
        return l;
    }
};

TEST_P(AgendaFoneTest, EachFilterIsAContainsConditionOverTheFiveRegistries)
{
    // The filters use designated initialisers: a field that isn't named keeps its default, so each
    // case exercises just the conditions it writes out.
    struct Caso {
        FiltroAgenda filtro;
        QStringList esperado;
    };
    // In the first case "(11) 3456-7" comes down to 1134567, which is contained in both "11 3456
    // 7890" and "11-34567890" once their separators are gone. As wildcards, "100_" would match
    // "100%" and "e%C" would match "Quote_Co", so their empty results show the escaping. In the
    // last case both conditions must hold, and "rio" finds "Rio" whatever the case.
    const Caso casos[] = {
        // Typed digits against stored blanks, hyphens and parentheses.
        {{.telefone = "(11) 3456-7"}, {"Ana Souza:Cliente", "Otavio Perito:Perito"}},
        {{.telefone = "5555"}, {"Luiz Prado:Advogado"}},
        // "Prospect" finds the suspect client, shown as "Cliente".
        {{.tipo = "Prosp"}, {"Bia Prospecta:Cliente"}},
        {{.tipo = "contato"}, {"Carla - Financeiro:Contato", "Edu - Vendas:Contato"}},
        {{.nome = "d'ávila 100%"}, {"D'Ávila 100%:Cliente"}},
        // "%" and "_" are literal.
        {{.nome = "100_"}, {}},
        {{.cliente = "e%C"}, {}},
        {{.cliente = "Quote_"}, {"D'Ávila 100%:Cliente"}},
        {{.uf = "RJ", .cidade = "rio"}, {"Ambos Duo:Cliente/Fornecedor", "Edu - Vendas:Contato", "Forn Papel:Fornecedor"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(procura(c.filtro), c.esperado) << c.esperado.join(',').toStdString();
    // The contact with Status 1 never appears.
    EXPECT_FALSE(procura({}).join(',').contains("Dario"));
    // Five rows of Rirod_CliFor, two contacts with Status 0, one other party and one lawyer make
    // 9.
    EXPECT_EQ(procura({}).size(), 9);
}

TEST_P(AgendaFoneTest, TheKindsCodesAndOwnersOfTheRows)
{
    // The name filter looks at the contact's own name, not at the joined text: "Carla -
    // Financeiro" has an "e" only in its second half and stays out. Edu's row takes its kind 4,
    // its uniqueM and its cliente text from the owner F1, a supplier whose Razao is "Papelaria".
    QStringList l;
    for (const LinhaAgenda& r : ProcuraAgenda(db(), {.nome = "e"}))
        if (r.tipo == "Contato") l << r.descricao + ':' + QString::number(r.tipoC) + ':' + r.uniqueM + ':' + r.cliente;
    EXPECT_EQ(l, QStringList({"Edu - Vendas:4:F1:Papelaria"}));
    // For another party the cliente filter reads GrupoContato; "Peritos" occurs in no other column
    // of the seeded rows.
    const QList<LinhaAgenda> op = ProcuraAgenda(db(), {.cliente = "Peritos"});
    ASSERT_EQ(op.size(), 1);
    EXPECT_EQ(op[0].tipoC, 1);
    // Celular comes out as fone3. With no client or supplier behind the row, uniqueM is empty, and
    // uniqueI alone identifies it.
    EXPECT_EQ(op[0].fone3, "11-34567890");
    EXPECT_TRUE(op[0].uniqueM.isEmpty());
    EXPECT_FALSE(op[0].uniqueI.isEmpty());
}

TEST_P(AgendaFoneTest, TheOpeningPerKindWithItsAccessChecksAndAuditKind)
{
    // Builds just the fields the decision depends on. An empty m stands for a row without an
    // owner.
    const auto linha = [](int tipoC, const char* tipo, const char* m) {
        LinhaAgenda l;
        l.uniqueI = "X1";
        l.tipoC = tipoC;
        l.tipo = QString::fromUtf8(tipo);
        l.uniqueM = QString::fromUtf8(m);
        return l;
    };
    // recusados lists the access codes that are denied, and comoCliente is the answer given if the
    // rule asks whether to open the row as a client. The other three fields are the expected
    // decision.
    struct Caso {
        LinhaAgenda linha;
        QStringList recusados;
        bool comoCliente;
        RegistroAgenda registro;
        bool grava;
        const char* par1;
    };
    // A refusal doesn't settle the audit row by itself. For a client, refusing D1R4P5C2 opens
    // nothing but still sets gravaSeg with an empty par1, while refusing D1R4P5C1 opens nothing
    // and writes nothing. A contact without an owner also ends with neither.
    const Caso casos[] = {
        {linha(1, "Perito", ""), {}, false, RegistroAgenda::OutraParte, true, "Outra Parte"},
        {linha(1, "Perito", ""), {"P5D5C2"}, false, RegistroAgenda::Nenhum, true, ""},
        {linha(2, "Contato", "C1"), {}, false, RegistroAgenda::ContatoCliente, true, "Contato Cliente"},
        {linha(2, "Contato", ""), {}, false, RegistroAgenda::Nenhum, false, ""},
        {linha(3, "Cliente", "C1"), {"D1R4P5C2"}, false, RegistroAgenda::Nenhum, true, ""},
        {linha(3, "Cliente", "C1"), {}, false, RegistroAgenda::Cliente, true, "Cliente"},
        {linha(4, "Cliente/Fornecedor", "A1"), {}, false, RegistroAgenda::Fornecedor, true, "Fornecedor"},
        {linha(4, "Cliente/Fornecedor", "A1"), {}, true, RegistroAgenda::Cliente, true, "Cliente"},
        {linha(4, "Fornecedor", "F1"), {"D1M4C2"}, false, RegistroAgenda::Nenhum, false, ""},
        {linha(5, "Advogado", "L1"), {}, false, RegistroAgenda::Advogado, true, "Advogado"},
        {linha(5, "Advogado", "L1"), {"D1R4C2"}, false, RegistroAgenda::Nenhum, false, ""},
        {linha(3, "Cliente", "C1"), {"D1R4P5C1"}, false, RegistroAgenda::Nenhum, false, ""},
    };
    for (const Caso& c : casos) {
        bool perguntou = false;
        // The rule receives the access check and the question as callbacks, so the whole table
        // runs without a window or a user.
        const AberturaAgenda a = DecideAberturaAgenda(
            c.linha, [&](const QString& cod) { return !c.recusados.contains(cod); },
            [&] {
                perguntou = true;
                return c.comoCliente;
            });
        EXPECT_EQ(a.registro, c.registro) << c.linha.tipo.toStdString();
        EXPECT_EQ(a.gravaSeg, c.grava) << c.linha.tipo.toStdString();
        EXPECT_EQ(a.par1, QString::fromUtf8(c.par1)) << c.linha.tipo.toStdString();
        // The question belongs to rows that are both client and supplier; for the other kinds the
        // callback must stay untouched.
        EXPECT_EQ(perguntou, c.linha.tipo == "Cliente/Fornecedor");
    }
}

TEST_P(AgendaFoneTest, TheScreenSearchesAndARefusedOpeningLeavesItsAuditRow)
{
    // Denies the one code that, in the decision table, blocks a client's opening yet keeps its
    // audit row.
    ui_common::setAccessCheck([](const QString& cod, bool) { return cod != QLatin1String("D1R4P5C2"); });
    auto* w = show(new TForm_AgendaFone);
    type(w, "prcTelefone", "(11) 3456-7");
    ASSERT_TRUE(click(w, "BitBtn1"));
    // Asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(w->linhas().size(), 2);
    EXPECT_EQ(w->linhas()[0].descricao, "Ana Souza");
    w->abreLinha(0);
    // COALESCE lets par1 be stored as NULL or as an empty string. The row still names the client
    // C1 although nothing was opened.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TAgendaFone' AND Operacao = 'Busca' "
                     "AND COALESCE(par1, '') = '' AND par2 = 'C1' AND Cliente = 'C1'")
                  .toInt(),
              1);
}

TEST_P(AgendaFoneTest, TheGridShowsTheAddressOnTheSecondLineOfEachRow)
{
    auto* w = show(new TForm_AgendaFone);
    ui_common::Grid* g = w->cxGrid1;
    ASSERT_TRUE(g->twoLineRows());
    // Line numbers count from 0, so 1 is the second line of a row.
    const auto linha = [g](const char* campo) { return g->column(g->columnByField(QString::fromLatin1(campo))).line; };
    for (const char* c : {"Descricao", "Cliente", "tipo", "fone", "Fone4", "fax"}) EXPECT_EQ(linha(c), 0) << c;
    for (const char* c : {"Endereco", "Numero", "Complemento", "Bairro", "Cidade", "UF", "CEP", "E_mail"})
        EXPECT_EQ(linha(c), 1) << c;
    EXPECT_TRUE(g->column(g->columnByField(QStringLiteral("Cliente"))).bold);
    QStringList segunda;
    for (const auto& [c, r] : g->secondLineCells(0, 10)) segunda << g->column(c).caption;
    EXPECT_EQ(segunda, (QStringList{"Endereço", "Número", "Complemento", "Bairro", "Cidade", "UF", "CEP", "E-mail"}));
    // "Ana" matches a single seeded name, which gives exactly one row to measure.
    type(w, "PrcNome", "Ana");
    ASSERT_TRUE(click(w, "BitBtn1"));
    ASSERT_EQ(g->gridModel()->rowCount(), 1);
    EXPECT_EQ(g->view()->visualRect(g->gridModel()->index(0, 1)).height(), 2 * g->rowHeight());
}

TEST_P(AgendaFoneTest, TheWindowFillsTheWorkAreaAndTheRegistryItOpensKeepsItsOwnSize)
{
    // The area is shown and events are processed before measuring, since the layout of the
    // viewport and the child windows is settled through events.
    QMdiArea area;
    area.resize(1200, 640);
    area.show();
    auto* w = new TForm_AgendaFone;
    QMdiSubWindow* sub = ui_common::MostraJanelaFilha(&area, w);
    QCoreApplication::processEvents();
    // Filling the area by geometry matters: when the active subwindow is maximised, QMdiArea by
    // default maximises the next one activated too, and the registry opened from here would lose
    // its own size.
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), QRect(QPoint(0, 0), area.viewport()->size()));
    // A child opened next is neither maximised nor larger than the area.
    auto* proxima = new QWidget;
    proxima->resize(400, 300);
    QMdiSubWindow* outra = ui_common::MostraJanelaFilha(&area, proxima);
    QCoreApplication::processEvents();
    EXPECT_FALSE(outra->isMaximized());
    EXPECT_LT(outra->width(), area.viewport()->width());
    area.closeAllSubWindows();
    QCoreApplication::processEvents();
}

TEST_P(AgendaFoneTest, TheReportIsTheVeldenBlockOrTheStandardListingOverTheRowsOnScreen)
{
    std::vector<QStringList> impressos;
    QStringList titulos;
    // Replaces the report display with a collector. The lambda holds references to the local lists
    // and must not outlive them.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulos << t;
        const report::Document doc = r.prepare();
        impressos.push_back(doc.lines());
        // Every text lies inside the page.
        for (const report::Page& pg : doc.pages)
            for (const report::Item& it : pg.items)
                if (const auto* ti = std::get_if<report::TextItem>(&it))
                    EXPECT_LE(ti->rect.right(), doc.pageSizeMm().width() - 6.3) << ti->text.toStdString();
    });
    // The order fixes the indexes used below: impressos[0] is the standard listing, impressos[1]
    // the block layout. The installation is set before each screen is created.
    for (const char* instalacao : {"", "Velden"}) {
        core::datamGer().setInstalacao(QString::fromLatin1(instalacao));
        auto* w = show(new TForm_AgendaFone);
        ASSERT_TRUE(click(w, "btnImprime")); // nothing found yet: nothing printed
        type(w, "PrcCliente", "Souza");
        ASSERT_TRUE(click(w, "BitBtn1"));
        ASSERT_TRUE(click(w, "btnImprime"));
        w->close();
    }
    // Both settings are shared beyond this test, and TearDown resets only the access check.
    core::datamGer().setInstalacao({});
    ui_common::setExibeRelatorio({});
    // Four clicks on print but two reports: the clicks made before a search never reached the
    // collector.
    ASSERT_EQ(impressos.size(), 2u);
    EXPECT_EQ(titulos, (QStringList{"Agenda de Contatos", "Agenda de Contatos"}));
    const QString padrao = impressos[0].join('\n');
    const QString velden = impressos[1].join('\n');
    // "Souza" also finds Carla, through the company name of her owner C1.
    for (const QString& txt : {padrao, velden}) {
        EXPECT_TRUE(txt.contains(QStringLiteral("Listagem de Contatos")));
        EXPECT_TRUE(txt.contains(QStringLiteral("Pag. 1")));
        EXPECT_TRUE(txt.contains(QStringLiteral("Carla - Financeiro")));
    }
    // contains on the list wants a whole printed line equal to this text, whereas on the joined
    // string it accepts a part.
    EXPECT_TRUE(impressos[0].contains(QStringLiteral("Nome Cliente Tipo Fone Fone2 Fax Endereco Bairro Cidade Cep UF E-mail")))
        << padrao.toStdString();
    EXPECT_FALSE(padrao.contains(QStringLiteral("Tratamento")));
    // The block's heads in four lines, each contact's values in the same places.
    for (const char* cab : {"Nome Cliente Tipo Tratamento UF", "Telefone 1 Telefone 2 Telefone 3 Telefone 4 Fax Senha Ligações",
                            "Endereço Número Complemento Bairro Cidade", "Cep E-mail"})
        EXPECT_TRUE(impressos[1].contains(QString::fromUtf8(cab))) << cab << "\n" << velden.toStdString();
    // Tratamento is empty for this row, so UF follows the kind directly. In the same way the phone
    // line holds one number alone.
    EXPECT_TRUE(impressos[1].contains(QStringLiteral("Ana Souza Souza Ltda Cliente SP"))) << velden.toStdString();
    EXPECT_TRUE(impressos[1].contains(QStringLiteral("11 3456 7890"))) << velden.toStdString();
}

// TEST_P only defines the bodies; this instantiation is what makes them run.
LAVRIX_INSTANTIATE_DB_TEST(AgendaFoneTest);

} // namespace
} // namespace lavrix::test
