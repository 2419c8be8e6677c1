// The letter of lawsuits per tax: the grouping by the object code's prefix,
// the catalogue entry of the prefix, the group and client conditions, the
// corrected sums and the sections the sphere choice prints.
#include "support/screentest.h"

#include "case_utilities/data/tributodados.h"
#include "case_utilities/rules/tributofennick.h"
#include "case_utilities/screens/tfrmfennicktributo.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/report/page.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

namespace lavrix::test {
namespace {

using namespace lavrix::case_utilities;

// Checks the letter at three depths: the rows read from the database, the text helpers, and the
// screen with its printed report. SetUp seeds a small catalogue, three folders, their lawsuit
// objects and one index series, and the totals expected in the tests are sums over those rows.
// Result rows are flattened through linhas, so code, description, count, money text and order are
// compared at once. The screen test also uses the report hook and the session, which live outside
// the fixture, so TearDown resets both.
class TributoFennickTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base returns only from the base's own SetUp, so it is
        // tested again here; otherwise the inserts would still run after it.
        if (IsSkipped() || HasFatalFailure()) return;
        // Two entries carry a trailing dot, 2.01.04. and 3.02.01., and the tests expect them to
        // describe the prefixes 2.01.04 and 3.02.01 all the same.
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('2.01', 'ICMS'), ('2.01.03', 'ICMS ST'), "
                  "('2.01.04.', 'ICMS Importação'), ('1.01.01', 'ISS'), ('3.01.01', 'IRPJ'), ('3.02.01.', 'CSLL')");
        // The two group names differ in one character: read as a LIKE wildcard, the % of "50%"
        // would also match F2's "50X". F3 has a null group, so of the two conditions only its
        // client can select it.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Config3, Dt_Cad) VALUES "
                  "('F1', 'F1', 'F1', 'C1', 'GRUPO 50% NORTE', :d), ('F2', 'F2', 'F2', 'C2', 'GRUPO 50X NORTE', :d), "
                  "('F3', 'F3', 'F3', 'C3', NULL, :d)",
                  {{"d", QDateTime(QDate(2025, 1, 1), QTime(10, 0))}});
        objeto("F1", "2.01.03.04", "100");
        objeto("F1", "2.01.03.05", "200");
        // A null value still counts as a lawsuit but adds no amount, so a prefix that holds
        // nothing else prints Inestimável.
        objeto("F1", "2.01.04.01", nullptr);
        objeto("F1", "2.01.05.01", "50"); // no catalogue entry for 2.01.05
        objeto("F1", "1.01.01.01", "10");
        objeto("F2", "2.01.03.09", "1000");
        objeto("F3", "3.02.01.01", "500");
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice) VALUES ('9', 'IPCA', 'IPCA', 1)");
        // The folders' date, 2025-01-01, falls under the value 1, and the day used for the
        // correction, 2026-06-15, under 1.1, so a corrected sum is the plain one times 1.1.
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IPCA', 1), (:b, 'IPCA', 1.1)",
                  {{"a", QDateTime(QDate(2024, 12, 1), QTime(0, 0))}, {"b", QDateTime(QDate(2026, 6, 1), QTime(0, 0))}});
    }
    void TearDown() override
    {
        // The screen test installs a handler that captures a local list by reference, so it must
        // be gone before another test can print.
        ui_common::setExibeRelatorio({});
        core::session().lawyerCode.clear();
        ScreenTest::TearDown();
    }
    void objeto(const char* pasta, const char* codigo, const char* valor)
    {
        // A null pointer becomes an SQL NULL; other text must be something Currency::parse
        // accepts, because its result is dereferenced directly.
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, ValorObj) VALUES (:p, :o, :v)",
                  {{"p", pasta}, {"o", codigo},
                   {"v", valor ? QVariant::fromValue(*Currency::parse(QString::fromLatin1(valor))) : QVariant()}});
    }
    QStringList linhas(const FiltroTributo& f, EsferaTributo e)
    {
        QStringList r;
        for (const LinhaTributo& l : LeEsferaTributo(db(), f, e))
            r << QStringLiteral("%1 %2 %3 %4").arg(l.objeto, l.descricao).arg(l.quantidade).arg(TextoTotalTributo(l, f.corrige));
        return r;
    }
};

TEST_P(TributoFennickTest, ThePrefixesTheirEntriesAndTheGroupAndClientConditions)
{
    FiltroTributo f;
    f.nivel = 3;
    f.grupo = QStringLiteral("50%"); // matched literally: not "50X"
    // Only F1 matches. 100 + 200 make the 300 of 2.01.03, the null object stands alone under
    // 2.01.04, and the 50 under 2.01.05 gives no row for want of an entry. The order follows the
    // descriptions, not the codes.
    EXPECT_EQ(linhas(f, EsferaTributo::Estadual),
              (QStringList{QString::fromUtf8("2.01.04 ICMS Importação 1 Inestimável"), "2.01.03 ICMS ST 2 R$ 300,00"}));
    EXPECT_EQ(linhas(f, EsferaTributo::Municipal), QStringList{"1.01.01 ISS 1 R$ 10,00"});
    EXPECT_TRUE(linhas(f, EsferaTributo::Federal).isEmpty());

    f.grupo.clear();
    f.cliente = QStringLiteral("C3");
    EXPECT_EQ(linhas(f, EsferaTributo::Federal), QStringList{"3.02.01 CSLL 1 R$ 500,00"});
    EXPECT_TRUE(linhas(f, EsferaTributo::Estadual).isEmpty());

    // Both typed: folders of either.
    f.grupo = QStringLiteral("50%");
    // The two conditions widen each other: F3 comes in through its client and F1 through its
    // group. Joined with AND, both lists would be empty.
    EXPECT_EQ(linhas(f, EsferaTributo::Federal), QStringList{"3.02.01 CSLL 1 R$ 500,00"});
    EXPECT_EQ(linhas(f, EsferaTributo::Estadual).size(), 2);

    // Level 2: the first four characters.
    FiltroTributo todos;
    // Four objects of F1 and one of F2 share 2.01: 100 + 200 + 50 + 1000 = 1350, and the null one
    // raises only the count. The object under 2.01.05 is included now, since the shorter prefix
    // has an entry.
    EXPECT_EQ(linhas(todos, EsferaTributo::Estadual), QStringList{"2.01 ICMS 5 R$ 1.350,00"});
    // Four characters at level 2 and three more for each further level: 4 + 3 * 3 = 13.
    EXPECT_EQ(PrefixoTributo(5), 13);
}

TEST_P(TributoFennickTest, TheCorrectedSumsAndTheValueTexts)
{
    FiltroTributo f;
    f.nivel = 3;
    f.cliente = QStringLiteral("C1");
    f.corrige = true;
    f.indice = QStringLiteral("IPCA");
    f.hoje = QDate(2026, 6, 15);
    // 300 * 1.1 = 330; the row without a value stays Inestimável under correction too.
    EXPECT_EQ(linhas(f, EsferaTributo::Estadual),
              (QStringList{QString::fromUtf8("2.01.04 ICMS Importação 1 Inestimável"), "2.01.03 ICMS ST 2 R$ 330,00"}));

    LinhaTributo zero;
    // The plain total decides whether there is an amount to print: with it left at its default, a
    // corrected total is ignored in both modes.
    zero.totalCorrigido = Currency(5);
    EXPECT_EQ(TextoTotalTributo(zero, true), QString::fromUtf8("Inestimável"));
    EXPECT_EQ(TextoTotalTributo(zero, false), QString::fromUtf8("Inestimável"));

    // The numeral belongs to the sphere, not to the position in the letter: choice 0 alone still
    // prints II, and only choice 3 gives all three, with the state sphere first.
    const struct {
        int escolha;
        QStringList titulos;
    } casos[] = {{0, {"II)    PROCESSOS DA ESFERA MUNICIPAL"}},
                 {1, {"I)    PROCESSOS DA ESFERA ESTADUAL"}},
                 {2, {"III)    PROCESSOS DA ESFERA FEDERAL"}},
                 {3, {"I)    PROCESSOS DA ESFERA ESTADUAL", "II)    PROCESSOS DA ESFERA MUNICIPAL",
                      "III)    PROCESSOS DA ESFERA FEDERAL"}}};
    for (const auto& c : casos) {
        QStringList t;
        for (const SecaoTributo& s : SecoesTributo(c.escolha)) t << s.titulo;
        EXPECT_EQ(t, c.titulos) << c.escolha;
    }
}

TEST_P(TributoFennickTest, TheScreenAsksForTheIndexAndPrintsTheLetter)
{
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('L1', 'Luiz Prado')");
    core::session().lawyerCode = QStringLiteral("L1");
    auto* w = show(new TfrmFennickTributo);
    EXPECT_EQ(find<QSpinBox>(w, "edtDetalhe")->value(), 2);
    EXPECT_TRUE(find<QRadioButton>(w, "rdgEsferaTodas")->isChecked());
    EXPECT_TRUE(isEnabled(w, "dblValor"));
    // Correction is ticked but no index is chosen, so the click must stop at the prompt.
    click(w, "Button1");
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].text, QString::fromUtf8("Favor informar o índice de correção a ser utilizado."));

    QStringList cartas;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { cartas << r.prepare().lines().join('\n'); });
    find<QComboBox>(w, "dblValor")->setCurrentText(QStringLiteral("IPCA"));
    type(w, "edtGrupo", "50%");
    type(w, "edtDestinatario", "Ao Grupo Norte");
    // Level 3 is what brings "ICMS ST" into the letter; at the initial level 2 the line would read
    // "ICMS".
    find<QSpinBox>(w, "edtDetalhe")->setValue(3);
    click(w, "Button1");
    find<QCheckBox>(w, "chbValor")->setChecked(false);
    EXPECT_FALSE(isEnabled(w, "dblValor"));
    find<QRadioButton>(w, "rdgEsferaFederal")->setChecked(true);
    click(w, "Button1");
    ASSERT_EQ(cartas.size(), 2);
    const QString todas = cartas[0], federal = cartas[1];
    for (const char* t : {"Ao Grupo Norte", " - Luiz Prado", "Assunto: Contingenciamento", "Prezados senhores,",
                          "Quantidade de Processos", "ICMS ST", "Atenciosamente,", "Taxa IPCA."})
        EXPECT_TRUE(todas.contains(QString::fromUtf8(t))) << t;
    EXPECT_LT(todas.indexOf(QStringLiteral("I)    PROCESSOS DA ESFERA ESTADUAL")),
              todas.indexOf(QStringLiteral("II)    PROCESSOS DA ESFERA MUNICIPAL")));
    // The typed group reaches only F1, which has no federal lawsuit, yet the federal title is
    // still expected.
    EXPECT_LT(todas.indexOf(QStringLiteral("II)    PROCESSOS DA ESFERA MUNICIPAL")),
              todas.indexOf(QStringLiteral("III)    PROCESSOS DA ESFERA FEDERAL")));
    EXPECT_TRUE(federal.contains(QStringLiteral("III)    PROCESSOS DA ESFERA FEDERAL")));
    EXPECT_FALSE(federal.contains(QStringLiteral("ESFERA ESTADUAL")));
    EXPECT_TRUE(federal.contains(QString::fromUtf8("Os valores não foram atualizados.")));
}

// TEST_P bodies run only for the parameters that an instantiation supplies, so the suite needs
// this line.
LAVRIX_INSTANTIATE_DB_TEST(TributoFennickTest);

} // namespace
} // namespace lavrix::test
