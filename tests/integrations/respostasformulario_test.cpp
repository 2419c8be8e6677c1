// The web-form answer printer: the lines of each field type, the numbering,
// the rows without answers and the printout the agenda asks for.
#include "core/coretest.h"
#include "integrations/reports/impressaoformulariolavweb.h"
#include "integrations/rules/tformslavweb_print.h"
#include "platform/report/page.h"
#include "ui_common/reports/relatorios.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::integrations;

namespace {

QString rfU8(const char* t) { return QString::fromUtf8(t); }

TEST(FormsLavwebPrint, TheLinesOfEachFieldType)
{
    // Stands in for the item lookup and knows a single pair, "escolha" with "A". Any other value
    // gives nullopt, the case where the printer has to fall back on the answer itself.
    const DescricaoItemFn itens = [](const QString& campo, const QString& valor) -> std::optional<QString> {
        if (campo == QLatin1String("escolha") && valor == QLatin1String("A")) return QStringLiteral("Alternativa A");
        return std::nullopt;
    };
    // An empty linhas means that the type prints nothing at all.
    struct Caso {
        const char* tipo;
        QVariant resposta;
        QStringList linhas;
    };
    // A null YesNo answer reads as "Não". A choice prints its item's description, or the raw
    // answer when there is none, as with "Outra coisa". TextArea and text put the answer on a
    // second line, the one after a colon, the other after a space. Dates and amounts must print
    // alike whether they arrive as a typed value or as text, so 1234.5 and "1234,5" both give
    // 1.234,50.
    const Caso casos[] = {
        {"YesNo", QStringLiteral("S"), {QStringLiteral("3) Pergunta Sim")}},
        {"YesNo", QString(), {rfU8("3) Pergunta Não")}},
        {"ComboBoxYesNo", QStringLiteral("N"), {rfU8("3) Pergunta Não")}},
        {"RadioOption", QStringLiteral("A"), {QStringLiteral("3) Pergunta Alternativa A")}},
        {"ComboBoxOptionWithOther", QStringLiteral("Outra coisa"), {QStringLiteral("3) Pergunta Outra coisa")}},
        {"TextArea", QStringLiteral("linha livre"), {QStringLiteral("3) Pergunta:"), QStringLiteral("linha livre")}},
        {"text", QStringLiteral("curto"), {QStringLiteral("3) Pergunta "), QStringLiteral("curto")}},
        {"date", QDateTime(QDate(2026, 3, 5), QTime(0, 0)), {QStringLiteral("3) Pergunta: 05/03/2026")}},
        {"date", QStringLiteral("2026-03-05 00:00:00"), {QStringLiteral("3) Pergunta: 05/03/2026")}},
        {"money", 1234.5, {QStringLiteral("3) Pergunta: 1.234,50")}},
        {"money", QStringLiteral("1234,5"), {QStringLiteral("3) Pergunta: 1.234,50")}},
        {"DocGED", QStringLiteral("x"), {}},
        {"Debite", QStringLiteral("x"), {}},
    };
    for (const Caso& c : casos) {
        // The field is named "escolha" for every type, since that is the name the lookup answers
        // to.
        const CampoRespondido campo{QStringLiteral("escolha"), QStringLiteral("Pergunta"), QString::fromLatin1(c.tipo)};
        EXPECT_EQ(linhasDoCampo(3, campo, c.resposta, itens), c.linhas) << c.tipo;
    }
}

TEST(FormsLavwebPrint, TheAnsweredPagesAreWholeNumbersOnly)
{
    // The stored list has a comma at both ends, and the empty pieces there are dropped. So is a
    // piece that is not entirely a number: of 2, x, "2) OR 1=1" and 4, only 2 and 4 remain.
    EXPECT_EQ(paginasRespondidas(QStringLiteral(",1,3,")), (QList<int>{1, 3}));
    EXPECT_EQ(paginasRespondidas(QStringLiteral(",2,x,2) OR 1=1,4,")), (QList<int>{2, 4}));
    EXPECT_TRUE(paginasRespondidas(QString()).isEmpty());
    // The month is a lower-case Portuguese abbreviation, the day has two digits, and the time is
    // ignored.
    EXPECT_EQ(dataFormularioTexto(QDateTime(QDate(2026, 12, 30), QTime(10, 0))), QStringLiteral("30/dez/2026"));
    EXPECT_EQ(dataFormularioTexto(QDateTime(QDate(2026, 2, 1), QTime(0, 0))), QStringLiteral("01/fev/2026"));
}

class FormsLavwebPrintTest : public test::CoreDbTest {
protected:
    void TearDown() override
    {
        // The report hook is global and the lambda installed by a test captures that test's locals
        // by reference. It must be cleared here, or a later report would write to variables that
        // no longer exist.
        ui_common::setExibeRelatorio({});
        CoreDbTest::TearDown();
    }
    // Stores one answer row for the agenda. A null pointer for the pages or for legivel is saved
    // as SQL NULL, which differs from an empty string; the reimbursement answer and the remarks
    // are the same in every row.
    void respostaDiligencia(int agenda, const char* paginas, const char* cumprimento, const char* legivel)
    {
        db().exec("INSERT INTO Rirod_FM_diligenciaCorrespondente (agenda_id, cumprimento, docLegivel, despReembolsaveis, "
                  "obsRelevantes, paginas) VALUES (:a, :c, :l, 'S', 'Tudo certo', :p)",
                  {{"a", agenda},
                   {"c", QString::fromLatin1(cumprimento)},
                   {"l", legivel ? QVariant(QString::fromLatin1(legivel)) : QVariant()},
                   {"p", paginas ? QVariant(QString::fromLatin1(paginas)) : QVariant()}});
    }
    // A form of every printed type, with a document field between them.
    void formularioDeTipos()
    {
        db().exec("INSERT INTO Rirod_Forms_Formulario (id, descricao, versao, status, grupo) VALUES ('tiposTeste', "
                  "'Tipos', '1', 2, 'correspondente')");
        // The page's id is generated by the database, so it is read back here for the field links
        // and for the answered pages below.
        const int pag = db().scalar("INSERT INTO Rirod_Forms_Formulario_Pagina (formulario_id, nome, ordem) VALUES "
                                    "('tiposTeste', 'P', 1) RETURNING id")
                            .toInt();
        // The order of this list is the order on the form, so the document field is number 2. The
        // id also serves as name and description, which makes it the printed label.
        const std::pair<const char*, const char*> modelos[] = {
            {"vlrTeste", "money"}, {"docTeste", "DocGED"}, {"dtTeste", "date"}, {"opTeste", "RadioOption"}};
        int ordem = 0;
        for (const auto& [id, tipo] : modelos) {
            db().exec("INSERT INTO Rirod_Forms_Campo (id, nome, descricao, obrigatorio, tipo) VALUES (:i, :i, :i, 0, :t)",
                      {{"i", QString::fromLatin1(id)}, {"t", QString::fromLatin1(tipo)}});
            db().exec("INSERT INTO Rirod_Forms_Formulario_Campo (formulario_id, pagina_id, campo_id, ordem) VALUES "
                      "('tiposTeste', :p, :c, :o)",
                      {{"p", pag}, {"c", QString::fromLatin1(id)}, {"o", ++ordem}});
        }
        // The answer table's name ends in the form's id. It has no column for docTeste, and
        // printing must work without one.
        db().exec(QStringLiteral("CREATE TABLE Rirod_FM_tiposTeste (id INTEGER, agenda_id INTEGER, vlrTeste NUMERIC(19,4), "
                                 "dtTeste TIMESTAMP, opTeste VARCHAR(255), paginas VARCHAR(255))"));
        // ZZ matches no item of opTeste, because the form is created without items.
        db().exec("INSERT INTO Rirod_FM_tiposTeste (id, agenda_id, vlrTeste, dtTeste, opTeste, paginas) VALUES "
                  "(1, 7, 1234.5, :d, 'ZZ', :p)",
                  {{"d", QDateTime(QDate(2026, 4, 9), QTime(0, 0))}, {"p", QStringLiteral(",%1,").arg(pag)}});
    }
};

TEST_P(FormsLavwebPrintTest, TheDiligenceAnswersOfTheAnsweredPagesAreNumbered)
{
    respostaDiligencia(41, ",1,2,", "DC", nullptr);
    TFormsLavweb_Print p(db());
    ASSERT_TRUE(p.Imprime(QStringLiteral("diligenciaCorrespondente"), QStringLiteral("Escritório X"), 41,
                          QDateTime(QDate(2026, 5, 4), QTime(9, 0))));
    EXPECT_EQ(p.GrupoFormulario, QStringLiteral("correspondente"));
    EXPECT_EQ(p.Subtitulo, rfU8("Escritório X"));
    EXPECT_EQ(p.DataFormulario, QStringLiteral("04/mai/2026"));
    // Two empty lines lead, then each field is followed by one more. DC is printed as its item's
    // text, "Cumprida", and the NULL docLegivel as "Não". The numbers run on from page 1 to page 2
    // without starting again.
    EXPECT_EQ(p.Linhas, (QStringList{QString(), QString(), rfU8("1) Cumprimento Diligência Cumprida"), QString(),
                                     rfU8("2) Documento legível? Não"), QString(),
                                     rfU8("3) Despesas reembolsáveis? Sim"), QString(),
                                     rfU8("4) Observações relevantes:"), QStringLiteral("Tudo certo"), QString()}));
}

TEST_P(FormsLavwebPrintTest, WithoutAnswersOnlyTheTwoEmptyLinesAndAnUnknownFormIsFalse)
{
    respostaDiligencia(42, nullptr, "DC", "S");
    respostaDiligencia(43, "", "DC", "S");
    TFormsLavweb_Print p(db());
    // Agenda 42 has NULL pages, 43 an empty list and 44 no answer row at all. The form itself
    // exists in each case, so Imprime still returns true.
    for (int ident : {42, 43, 44}) {
        ASSERT_TRUE(p.Imprime(QStringLiteral("diligenciaCorrespondente"), {}, ident, {})) << ident;
        EXPECT_EQ(p.Linhas, (QStringList{QString(), QString()})) << ident;
    }
    // The same object is used again on purpose: a failed call must clear the title and lines left
    // by the one before.
    EXPECT_FALSE(p.Imprime(QStringLiteral("naoExiste"), QStringLiteral("X"), 42, {}));
    EXPECT_TRUE(p.TituloFormulario.isEmpty());
    EXPECT_TRUE(p.Linhas.isEmpty());
    EXPECT_FALSE(p.Imprime(QStringLiteral("x'; DROP TABLE Rirod_Forms_Campo; --"), {}, 42, {}));
}

TEST_P(FormsLavwebPrintTest, MoneyDateAndChoiceAnswersAndTheDocumentFieldKeepsItsNumber)
{
    formularioDeTipos();
    TFormsLavweb_Print p(db());
    ASSERT_TRUE(p.Imprime(QStringLiteral("tiposTeste"), {}, 7, {}));
    // The document field takes number 2 and prints no text, but its empty line stays. That is why
    // two empty strings stand together and the date is number 3.
    EXPECT_EQ(p.Linhas, (QStringList{QString(), QString(), QStringLiteral("1) vlrTeste: 1.234,50"), QString(), QString(),
                                     QStringLiteral("3) dtTeste: 09/04/2026"), QString(), QStringLiteral("4) opTeste ZZ"),
                                     QString()}));
}

TEST_P(FormsLavwebPrintTest, ThePrintoutCarriesTitleLabelCorrespondentDateAndLines)
{
    respostaDiligencia(45, ",1,", "NC", "S");
    QString titulo;
    QStringList textos;
    // A value no row count can have, so a hook that never ran cannot pass for an empty report.
    int linhas = -1;
    // Receives the finished report in place of a display, so the test can read its parts.
    ui_common::setExibeRelatorio([&](report::Report& rel, const QString& t) {
        titulo = t;
        // The cast is to a reference, so a report of another kind throws and fails the test.
        auto& banded = dynamic_cast<report::BandedReport&>(rel);
        for (const report::Element& e : banded.titleBand().elements) textos << e.text;
        linhas = banded.data()->rowCount();
    });
    ImpressaoFormularioLavweb servico;
    EXPECT_TRUE(servico.ImprimeFormulario(QStringLiteral("diligenciaCorrespondente"), QStringLiteral("Dr. Corresp"),
                                          QDateTime(QDate(2026, 1, 2), QTime(8, 0)), 45));
    EXPECT_EQ(titulo, rfU8("Diligência do Correspondente"));
    EXPECT_TRUE(textos.contains(rfU8("Formulário")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Dr. Corresp")));
    EXPECT_TRUE(textos.contains(QStringLiteral("02/jan/2026")));
    EXPECT_EQ(linhas, 4); // two empty lines, the one answer and its empty line
    // Emptied so that the last check proves the hook was not called again for the unknown form.
    titulo.clear();
    EXPECT_FALSE(servico.ImprimeFormulario(QStringLiteral("naoExiste"), {}, {}, 45));
    EXPECT_TRUE(titulo.isEmpty());
}

// TEST_P only defines the tests; they run once the suite is instantiated here.
LAVRIX_INSTANTIATE_DB_TEST(FormsLavwebPrintTest);

} // namespace
