// Dynamic web forms: the status rules, the identifiers, the answer tables
// created and completed on both engines, the seeded standard forms and the
// checks of the definition dialogs.
#include "core/coretest.h"
#include "integrations/data/formulariosdados.h"
#include "integrations/data/tabelarespostas.h"
#include "integrations/rules/formulariodinamico.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::integrations;

namespace {

// Expected texts with accents, and identifiers such as "ação", must reach the comparison as
// characters and not as single UTF-8 bytes.
QString fdt(const char* t) { return QString::fromUtf8(t); }

// A status outside 0 to 3 has no text of its own and reads as a draft: both 4 and -1 give
// "Rascunho".
TEST(FormularioDinamicoStatus, TheStatusTexts)
{
    const std::pair<int, const char*> casos[] = {{0, "Rascunho"}, {1, "Ativo: Em Modificação"},
                                                 {2, "Ativo: Publicado"}, {3, "Inativo"}, {4, "Rascunho"},
                                                 {-1, "Rascunho"}};
    for (const auto& [status, texto] : casos) EXPECT_EQ(NomeStatus(status), fdt(texto)) << status;
}

TEST(FormularioDinamicoStatus, TheTransitionsByStatusButtonGroupAndTable)
{
    // One row of the decision table: the current status, the button pressed, the group of the form
    // and whether its answer table is complete, followed by the expected outcome.
    struct Caso {
        int de;
        BotaoStatus botao;
        const char* grupo;
        bool completa;
        int para;  // -1: disabled; -2: refused with the table message
        const char* titulo;
    };
    // Activating needs the group correspondente and status 0 or 3; publishing needs status 1,
    // modifying 2, inactivating 1 or 2. The rows expected to be disabled all pass a complete
    // table, so the table cannot be what disables them. The unknown status 7 disables all four
    // buttons.
    const Caso casos[] = {
        {0, BotaoStatus::Ativar, "correspondente", false, 1, "Ativar Formulário"},
        {3, BotaoStatus::Ativar, "correspondente", false, 1, "Ativar Formulário"},
        {0, BotaoStatus::Ativar, "cliente", true, -1, ""},
        {3, BotaoStatus::Ativar, "outro", true, -1, ""},
        {1, BotaoStatus::Ativar, "correspondente", true, -1, ""},
        {1, BotaoStatus::Publicar, "correspondente", true, 2, "Publicar Formulário"},
        {1, BotaoStatus::Publicar, "correspondente", false, -2, ""},
        {0, BotaoStatus::Publicar, "correspondente", true, -1, ""},
        {2, BotaoStatus::Modificar, "correspondente", false, 1, "Modificar Formulário"},
        {1, BotaoStatus::Modificar, "correspondente", true, -1, ""},
        {1, BotaoStatus::Inativar, "correspondente", false, 3, "Inativar Formulário"},
        {2, BotaoStatus::Inativar, "cliente", false, 3, "Inativar Formulário"},
        {0, BotaoStatus::Inativar, "correspondente", true, -1, ""},
        {7, BotaoStatus::Ativar, "correspondente", true, -1, ""},
        {7, BotaoStatus::Publicar, "correspondente", true, -1, ""},
        {7, BotaoStatus::Modificar, "correspondente", true, -1, ""},
        {7, BotaoStatus::Inativar, "correspondente", true, -1, ""},
    };
    for (const Caso& c : casos) {
        const DecisaoStatus d = decideStatus(c.botao, c.de, QString::fromLatin1(c.grupo), c.completa);
        // Adds the row to each failure message in this pass of the loop, including those of the
        // nested checks.
        SCOPED_TRACE(testing::Message() << c.de << " " << int(c.botao) << " " << c.grupo << " " << c.completa);
        // The button does not know about the table. Publishing from 1 with an incomplete table
        // expects -2, so the button is enabled and the refusal comes only when the decision is
        // made.
        EXPECT_EQ(botaoStatusHabilitado(c.botao, c.de, QString::fromLatin1(c.grupo)), c.para != -1);
        if (c.para == -1) {
            EXPECT_FALSE(d.habilitado());
        } else if (c.para == -2) {
            // A refusal carries its text and no transition, so a caller has to test for the
            // transition before using it.
            EXPECT_FALSE(d.transicao.has_value());
            EXPECT_EQ(d.recusa, textoPublicacaoSemTabela());
        } else {
            // Fatal, because the lines below dereference the optional.
            ASSERT_TRUE(d.transicao.has_value());
            EXPECT_EQ(d.transicao->para, c.para);
            EXPECT_EQ(d.transicao->titulo, fdt(c.titulo));
            EXPECT_FALSE(d.transicao->pergunta.isEmpty());
            EXPECT_FALSE(d.transicao->mensagem.isEmpty());
        }
    }
    // The two rights exclude each other: with status 0 a field may be deleted but no table
    // created, with status 1 the reverse, and with status 2 neither.
    EXPECT_TRUE(podeApagarCampo(0));
    EXPECT_FALSE(podeApagarCampo(1));
    EXPECT_FALSE(podeApagarCampo(2));
    EXPECT_TRUE(podeCriarTabela(1));
    EXPECT_FALSE(podeCriarTabela(0));
    EXPECT_FALSE(podeCriarTabela(2));
}

TEST(FormularioDinamicoIdentificador, OnlyLettersDigitsAndUnderscoreStartingWithALetter)
{
    // The underscore is allowed, but not in first place, and letters outside ASCII are refused. Of
    // the two long runs of "a" only the shorter passes, so the length is limited too.
    const std::pair<const char*, bool> casos[] = {
        {"form1", true},   {"diligenciaCorrespondente", true}, {"a_b_9", true}, {"form-1", false},
        {"1form", false},  {"x]y", false}, {"", false}, {"_x", false}, {"a b", false}, {"x\"y", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", true}, {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
        {"ação", false}};
    for (const auto& [id, valido] : casos) EXPECT_EQ(identificadorValido(fdt(id)), valido) << id;
}

// Writes forms, pages and templates straight into the tables, past the checks of the dialogs, so
// that the tests can also build what a dialog would refuse, such as a form named "form-1". The
// seeded standard forms are there as well.
class FormularioDinamicoTest : public test::CoreDbTest {
protected:
    // The defaults give a form in modification whose group gets the agenda_id column; a test about
    // another group or status passes its own.
    void formulario(const char* id, const char* grupo = "correspondente", int status = 1)
    {
        db().exec("INSERT INTO Rirod_Forms_Formulario (id, descricao, versao, status, grupo) VALUES (:i, :d, '1', :s, :g)",
                  {{"i", QString::fromLatin1(id)}, {"d", "Teste"}, {"s", status}, {"g", QString::fromLatin1(grupo)}});
    }
    // Returns the id the database gave the page. A master, value or predecessor that is left out
    // is stored as NULL, not as an empty text.
    int pagina(const char* form, int ordem, const char* mestre = nullptr, const char* valor = nullptr,
               QVariant anterior = {})
    {
        return db().scalar("INSERT INTO Rirod_Forms_Formulario_Pagina (formulario_id, nome, ordem, campo_mestre, "
                           "valor_mestre, pagina_anterior) VALUES (:f, 'P', :o, :m, :v, :a) RETURNING id",
                           {{"f", QString::fromLatin1(form)},
                            {"o", ordem},
                            {"m", mestre ? QVariant(QString::fromLatin1(mestre)) : QVariant()},
                            {"v", valor ? QVariant(QString::fromLatin1(valor)) : QVariant()},
                            {"a", anterior}})
            .toInt();
    }
    void modelo(const char* id, const char* tipo)
    {
        db().exec("INSERT INTO Rirod_Forms_Campo (id, nome, descricao, obrigatorio, tipo) VALUES (:i, 'N', 'D', 0, :t)",
                  {{"i", QString::fromLatin1(id)}, {"t", QString::fromLatin1(tipo)}});
    }
    // The order is fixed at 1, so fields added this way share it. Status 0 makes a hidden field.
    int campo(const char* form, int pag, const char* modeloId, int status = 1)
    {
        return db().scalar("INSERT INTO Rirod_Forms_Formulario_Campo (formulario_id, pagina_id, campo_id, ordem, status) "
                           "VALUES (:f, :p, :c, 1, :s) RETURNING id",
                           {{"f", QString::fromLatin1(form)}, {"p", pag}, {"c", QString::fromLatin1(modeloId)}, {"s", status}})
            .toInt();
    }
    // Keeps the order of the columns but lowers their names: PostgreSQL folds unquoted names to
    // lower case while SQLite keeps them as written, and one expected list has to serve both.
    QStringList colunas(const char* form)
    {
        QStringList c;
        for (const QString& n : db().columnNames(nomeTabelaRespostas(QString::fromLatin1(form)))) c << n.toLower();
        return c;
    }
    // Gives the type in lower case as the engine reports it, or an empty text when the column does
    // not exist. The wording differs: a VARCHAR(255) is "varchar(255)" on SQLite and "character
    // varying" on PostgreSQL.
    QString tipoDaColuna(const QString& tabela, const QString& coluna)
    {
        if (engine() == db::Engine::SQLite) {
            db::Query q = db().select(QStringLiteral("SELECT name, type FROM pragma_table_info('%1')").arg(tabela));
            // SQLite keeps the case of the name as it was created, so the comparison ignores it.
            while (q.next())
                if (q.value(0).toString().compare(coluna, Qt::CaseInsensitive) == 0) return q.value(1).toString().toLower();
            return {};
        }
        // Names are stored in lower case here, hence lower() on both parameters. The schema is
        // limited to the current one, so that a table of the same name elsewhere is not read.
        return db().scalar("SELECT data_type FROM information_schema.columns WHERE table_schema = current_schema() "
                           "AND table_name = lower(:t) AND column_name = lower(:c)",
                           {{"t", tabela}, {"c", coluna}})
            .toString()
            .toLower();
    }
};

TEST_P(FormularioDinamicoTest, ColumnDefinitionsByType)
{
    // A quoted name is not folded by PostgreSQL. It has to be lowered before quoting, or later
    // statements that write it without quotes would not find the column.
    const QString q = engine() == db::Engine::SQLite ? QStringLiteral("\"campoX\"") : QStringLiteral("\"campox\"");
    // A type that is not known, such as "qualquer", still gets a text column; an empty definition
    // marks the types that have no column at all.
    const std::pair<const char*, const char*> casos[] = {
        {"date", " TIMESTAMP"}, {"money", " NUMERIC(19,4)"}, {"TextArea", " TEXT"}, {"text", " VARCHAR(255)"},
        {"YesNo", " VARCHAR(255)"}, {"RadioOption", " VARCHAR(255)"}, {"ComboBoxOptionWithOther", " VARCHAR(255)"},
        {"qualquer", " VARCHAR(255)"}, {"Debite", ""}, {"DocGED", ""}};
    for (const auto& [tipo, def] : casos) {
        // Without a column the whole result is empty, not just the type: "date" gives the quoted
        // name followed by " TIMESTAMP", "Debite" gives nothing.
        const QString esperado = *def ? q + QString::fromLatin1(def) : QString();
        EXPECT_EQ(DefinicaoColuna(db(), QStringLiteral("campoX"), QString::fromLatin1(tipo)), esperado) << tipo;
    }
    EXPECT_EQ(tiposCampo().size(), 12);
}

TEST_P(FormularioDinamicoTest, AFormWithPagesAndNoFieldsGetsTheFixedColumnsAndIsPublishable)
{
    formulario("semCampos");
    EXPECT_FALSE(TabelaCompleta(db(), "semCampos"));  // neither pages nor fields
    pagina("semCampos", 1);
    EXPECT_FALSE(TabelaCompleta(db(), "semCampos"));  // no table yet
    const CriacaoTabela r = criaOuAtualizaTabelaRespostas(db(), "semCampos");
    EXPECT_EQ(r.resultado, ResultadoTabela::Criada) << r.detalhe.toStdString();
    EXPECT_EQ(r.mensagem(), fdt("Tabela criada/atualizada em Banco de Dados."));
    // The fixed columns frame the others: id, versao and agenda_id come first, status and paginas
    // last, and the columns of the fields go between them.
    EXPECT_EQ(colunas("semCampos"), (QStringList{"id", "versao", "agenda_id", "status", "paginas"}));
    EXPECT_TRUE(TabelaCompleta(db(), "semCampos"));
    // The key is an identity and agenda_id is required.
    db().exec("INSERT INTO Rirod_FM_semCampos (versao, agenda_id, paginas) VALUES ('1', 5, ',1,')");
    EXPECT_EQ(db().scalar("SELECT id FROM Rirod_FM_semCampos").toInt(), 1);
    // This insert leaves out agenda_id, so the database must refuse it.
    EXPECT_THROW(db().exec("INSERT INTO Rirod_FM_semCampos (versao) VALUES ('1')"), db::DbError);
}

TEST_P(FormularioDinamicoTest, AnotherGroupGetsNoDeadlineColumn)
{
    // The group alone makes the difference: with "cliente" the agenda_id column is missing and the
    // other four fixed columns stay.
    formulario("outroGrupo", "cliente");
    pagina("outroGrupo", 1);
    ASSERT_EQ(criaOuAtualizaTabelaRespostas(db(), "outroGrupo").resultado, ResultadoTabela::Criada);
    EXPECT_EQ(colunas("outroGrupo"), (QStringList{"id", "versao", "status", "paginas"}));
}

TEST_P(FormularioDinamicoTest, ExpenseAndDocumentFieldsGetNoColumn)
{
    formulario("soLinks");
    const int p = pagina("soLinks", 1);
    modelo("linkDebite", "Debite");
    modelo("linkGed", "DocGED");
    campo("soLinks", p, "linkDebite");
    campo("soLinks", p, "linkGed");
    ASSERT_EQ(criaOuAtualizaTabelaRespostas(db(), "soLinks").resultado, ResultadoTabela::Criada);
    EXPECT_EQ(colunas("soLinks"), (QStringList{"id", "versao", "agenda_id", "status", "paginas"}));
    // The table is complete although neither field has a column; only fields whose type needs one
    // are looked for.
    EXPECT_TRUE(TabelaCompleta(db(), "soLinks"));
}

TEST_P(FormularioDinamicoTest, OneTemplateOnTwoPagesIsOneColumnAtCreationAndUpdate)
{
    formulario("doisPag");
    const int p1 = pagina("doisPag", 1);
    const int p2 = pagina("doisPag", 2);
    modelo("obsComum", "TextArea");
    modelo("valorPago", "money");
    modelo("dataFim", "date");
    campo("doisPag", p1, "obsComum");
    campo("doisPag", p2, "obsComum");
    campo("doisPag", p1, "valorPago", 0);  // hidden fields keep their column
    CriacaoTabela r = criaOuAtualizaTabelaRespostas(db(), "doisPag");
    ASSERT_EQ(r.resultado, ResultadoTabela::Criada) << r.detalhe.toStdString();
    // Three fields give two columns, since obsComum counts once for its two pages. They stand
    // between agenda_id and status.
    EXPECT_EQ(colunas("doisPag"), (QStringList{"id", "versao", "agenda_id", "obscomum", "valorpago", "status", "paginas"}));
    EXPECT_EQ(tipoDaColuna("Rirod_FM_doisPag", "obsComum"), "text");
    // Only the beginning is compared, because SQLite repeats the declared precision and PostgreSQL
    // reports plain "numeric".
    EXPECT_TRUE(tipoDaColuna("Rirod_FM_doisPag", "valorPago").startsWith("numeric"));

    // Two new fields of one new template on both pages and another template:
    // two columns in one update.
    modelo("novoSim", "YesNo");
    campo("doisPag", p1, "novoSim");
    campo("doisPag", p2, "novoSim");
    campo("doisPag", p2, "dataFim");
    EXPECT_FALSE(TabelaCompleta(db(), "doisPag"));
    r = criaOuAtualizaTabelaRespostas(db(), "doisPag");
    ASSERT_EQ(r.resultado, ResultadoTabela::Atualizada) << r.detalhe.toStdString();
    // The result names the added columns as the templates write them and once each, although three
    // fields were added; colunas() lowers the same names.
    EXPECT_EQ(r.colunasIncluidas, (QStringList{"novoSim", "dataFim"}));
    EXPECT_EQ(colunas("doisPag").count("novosim"), 1);
    EXPECT_TRUE(TabelaCompleta(db(), "doisPag"));

    // A complete table: nothing runs, the success message stays.
    r = criaOuAtualizaTabelaRespostas(db(), "doisPag");
    EXPECT_EQ(r.resultado, ResultadoTabela::SemMudanca);
    EXPECT_EQ(r.mensagem(), fdt("Tabela criada/atualizada em Banco de Dados."));
    // Seven columns at creation and two from the update; the third run added none.
    EXPECT_EQ(colunas("doisPag").size(), 9);
}

TEST_P(FormularioDinamicoTest, AChangedTypeKeepsItsColumnAndARemovedFieldItsColumn)
{
    formulario("mudaTipo");
    const int p = pagina("mudaTipo", 1);
    modelo("quando", "text");
    const int c = campo("mudaTipo", p, "quando");
    ASSERT_EQ(criaOuAtualizaTabelaRespostas(db(), "mudaTipo").resultado, ResultadoTabela::Criada);
    // Changed after the table exists. An update looks for missing columns by name and does not
    // compare types, so it finds nothing to do.
    db().exec("UPDATE Rirod_Forms_Campo SET tipo = 'date' WHERE id = 'quando'");
    EXPECT_EQ(criaOuAtualizaTabelaRespostas(db(), "mudaTipo").resultado, ResultadoTabela::SemMudanca);
    const QString tipo = tipoDaColuna("Rirod_FM_mudaTipo", "quando");
    EXPECT_TRUE(tipo.startsWith("varchar") || tipo.startsWith("character varying")) << tipo.toStdString();
    // An update does not drop columns either, so the answers already stored for a removed field
    // stay in the table.
    db().exec("DELETE FROM Rirod_Forms_Formulario_Campo WHERE id = :id", {{"id", c}});
    EXPECT_EQ(criaOuAtualizaTabelaRespostas(db(), "mudaTipo").resultado, ResultadoTabela::SemMudanca);
    EXPECT_TRUE(colunas("mudaTipo").contains("quando"));
}

TEST_P(FormularioDinamicoTest, IdentifiersThatCannotBeNamesAreRefused)
{
    // A hyphen, a leading digit and a bracket: each breaks the rule for identifiers in its own
    // way. The row can be stored, but no table can be made from it.
    for (const char* id : {"form-1", "1form", "x]y"}) {
        formulario(id);
        pagina(id, 1);
        const CriacaoTabela r = criaOuAtualizaTabelaRespostas(db(), QString::fromLatin1(id));
        EXPECT_EQ(r.resultado, ResultadoTabela::IdentificadorInvalido) << id;
        EXPECT_EQ(r.mensagem(), fdt("Identificação inválida: use letras, números e _."));
        EXPECT_FALSE(TabelaCompleta(db(), QString::fromLatin1(id)));
    }
    // A template whose id cannot be a column stops the creation too.
    formulario("bomForm");
    const int p = pagina("bomForm", 1);
    modelo("a-b", "text");
    campo("bomForm", p, "a-b");
    EXPECT_EQ(criaOuAtualizaTabelaRespostas(db(), "bomForm").resultado, ResultadoTabela::IdentificadorInvalido);
    // The names of the templates are checked before the table is created, so a bad one leaves no
    // table behind.
    EXPECT_FALSE(db().tableExists("Rirod_FM_bomForm"));
}

// Creating a column for each spelling would fail with a duplicate name. The two templates are
// therefore taken as one column, and the creation succeeds.
TEST_P(FormularioDinamicoTest, TemplatesDifferingOnlyInCaseShareOneColumn)
{
    formulario("falhaCria");
    const int p = pagina("falhaCria", 1);
    // Column names are compared without case on both engines.
    modelo("Dup", "text");
    modelo("dup", "text");
    campo("falhaCria", p, "Dup");
    campo("falhaCria", p, "dup");
    const CriacaoTabela r = criaOuAtualizaTabelaRespostas(db(), "falhaCria");
    EXPECT_EQ(r.resultado, ResultadoTabela::Criada);
    EXPECT_EQ(colunas("falhaCria").count("dup"), 1);
}

TEST_P(FormularioDinamicoTest, TheStandardFormsArePublishedAndComplete)
{
    for (const char* id : {"diligenciaCorrespondente", "protocoloCorrespondente", "audienciaCorrespondente",
                           "alvaraCorrespondente"}) {
        EXPECT_TRUE(TabelaCompleta(db(), QString::fromLatin1(id))) << id;
        EXPECT_EQ(db().scalar("SELECT status FROM Rirod_Forms_Formulario WHERE id = :i", {{"i", QString::fromLatin1(id)}}).toInt(), 2);
        // The seeded tables must already match their fields, so that running the creation again on
        // a published form changes nothing.
        EXPECT_EQ(criaOuAtualizaTabelaRespostas(db(), QString::fromLatin1(id)).resultado, ResultadoTabela::SemMudanca);
    }
    db::Query q = db().select("SELECT id, ordem, COALESCE(campo_mestre, ''), COALESCE(valor_mestre, ''), pagina_final, "
                              "COALESCE(pagina_anterior, 0) FROM Rirod_Forms_Formulario_Pagina "
                              "WHERE formulario_id = 'diligenciaCorrespondente' ORDER BY ordem");
    // Each page becomes "order:master:value:final:predecessor", with NULL shown as empty or 0. The
    // first page, without a master, gives "1:::0:0"; the second gives "2:cumprimento:DC:1:1", a
    // final page that follows page 1.
    QStringList paginas;
    while (q.next())
        paginas << QStringLiteral("%1:%2:%3:%4:%5").arg(q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                                          q.value(4).toString(), q.value(5).toString());
    EXPECT_EQ(paginas, (QStringList{"1:::0:0", "2:cumprimento:DC:1:1", "3:cumprimento:PC:1:1", "4:cumprimento:NC:1:1"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Forms_Campo_Item WHERE campo_id = 'tipoComparecimento'").toInt(), 3);
    EXPECT_EQ(tipoDaColuna("Rirod_FM_alvaraCorrespondente", "vlrLevantadoBanco").left(7), "numeric");
    // A new page after the seeded ones takes the next id.
    formulario("novoForm", "correspondente", 0);
    // The seven seeded pages must leave the id counter behind them. Rows inserted with explicit
    // ids do not move a PostgreSQL identity, and this insert would then collide with an existing
    // page.
    EXPECT_EQ(pagina("novoForm", 1), 8);
}

TEST_P(FormularioDinamicoTest, TheDatabaseRefusesDeletingWhatIsInUse)
{
    // A template with items.
    EXPECT_THROW(db().exec("DELETE FROM Rirod_Forms_Campo WHERE id = 'cumprimento'"), db::DbError);
    // A form with pages and fields.
    EXPECT_THROW(db().exec("DELETE FROM Rirod_Forms_Formulario WHERE id = 'protocoloCorrespondente'"), db::DbError);
    // The function returns the reason for a refusal as text, and an empty text means that the form
    // may be deleted.
    EXPECT_FALSE(recusaApagarFormulario(db(), "protocoloCorrespondente").isEmpty());
    // A form a movement code names.
    formulario("vazio");
    EXPECT_TRUE(recusaApagarFormulario(db(), "vazio").isEmpty());
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, formulario_id) VALUES ('99', 'Dil', 'Ativo', 'vazio')");
    // Deleting runs the same kind of check first and returns its text, here with the movement code
    // in it; the form is still there afterwards.
    EXPECT_EQ(apagaFormulario(db(), "vazio"),
              fdt("O formulário está associado ao código de movimentação 99 e não pode ser apagado."));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Forms_Formulario WHERE id = 'vazio'").toInt(), 1);
    // Once the code no longer names the form, the same call deletes it and returns an empty text.
    db().exec("UPDATE Rirod_CodMov SET formulario_id = NULL WHERE Codigo = '99'");
    EXPECT_TRUE(apagaFormulario(db(), "vazio").isEmpty());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Forms_Formulario WHERE id = 'vazio'").toInt(), 0);
}

TEST_P(FormularioDinamicoTest, TheDialogChecks)
{
    formulario("regras", "correspondente", 2);
    // Page 2 is the only one with a master, so the checks below can match nothing else in this
    // form.
    const int p1 = pagina("regras", 1);
    const int p2 = pagina("regras", 2, "cumprimento", "DC", p1);
    const int p3 = pagina("regras", 3);
    // The master rule ignores the predecessor and skips an empty master.
    EXPECT_TRUE(mestreRepetido(db(), "regras", -1, "cumprimento", "DC"));
    EXPECT_TRUE(mestreRepetido(db(), "regras", p3, "cumprimento", "DC"));
    // Page 2 meets only itself, so saving it again unchanged is allowed. Page 3 asking for the
    // same pair is refused in the line before.
    EXPECT_FALSE(mestreRepetido(db(), "regras", p2, "cumprimento", "DC"));
    EXPECT_FALSE(mestreRepetido(db(), "regras", -1, "cumprimento", "PC"));
    EXPECT_FALSE(mestreRepetido(db(), "regras", -1, "", "DC"));
    // Master and value have to match together: the form has a page with DC, but under cumprimento
    // and not under docLegivel.
    EXPECT_FALSE(mestreRepetido(db(), "diligenciaCorrespondente", -1, "docLegivel", "DC"));
    // The same template twice on a page is refused, on two pages allowed.
    const int c = campo("regras", p1, "docLegivel");
    EXPECT_TRUE(modeloRepetidoNaPagina(db(), "regras", p1, "docLegivel", -1));
    // The field c is left out of the search in the same way, so an existing field does not count
    // as its own repetition.
    EXPECT_FALSE(modeloRepetidoNaPagina(db(), "regras", p1, "docLegivel", c));
    EXPECT_FALSE(modeloRepetidoNaPagina(db(), "regras", p2, "docLegivel", -1));
    // One more than the highest order of the form: 3 gives 4, and a form without pages starts at
    // 1. For fields, the single one with order 1 gives 2.
    EXPECT_EQ(proximaOrdemPagina(db(), "regras"), 4);
    EXPECT_EQ(proximaOrdemPagina(db(), "nenhum"), 1);
    EXPECT_EQ(proximaOrdemCampo(db(), "regras"), 2);
    EXPECT_TRUE(modeloEmUso(db(), "docLegivel"));
    // An empty id counts as not in use.
    EXPECT_FALSE(modeloEmUso(db(), ""));
}

TEST_P(FormularioDinamicoTest, TheAnswerTableIsGrantedOnlyToTheProgramAndPortalRoles)
{
    if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "SQLite has no roles";
    // PostgreSQL roles belong to the whole server and not to one database, so the time is added to
    // keep the names apart from those of another run.
    const QString sufixo = QString::number(QDateTime::currentMSecsSinceEpoch() % 100000000);
    const QString programa = "fd_prog_" + sufixo, portal = "fd_portal_" + sufixo, estranho = "fd_outro_" + sufixo;
    for (const QString& r : {programa, portal, estranho}) db().exec("CREATE ROLE " + r + " NOLOGIN");
    // The program's role is not passed to the creation; it is known by its right on the forms
    // table. The portal's role is passed by name, and the third role has neither.
    db().exec("GRANT SELECT ON Rirod_Forms_Formulario TO " + programa);
    formulario("comPapeis");
    pagina("comPapeis", 1);
    const CriacaoTabela r = criaOuAtualizaTabelaRespostas(db(), "comPapeis", portal);
    EXPECT_EQ(r.resultado, ResultadoTabela::Criada) << r.detalhe.toStdString();
    // The table name is in lower case because that is how PostgreSQL stores it.
    auto pode = [&](const QString& papel, const char* direito) {
        return db().scalar("SELECT has_table_privilege(:r, 'rirod_fm_compapeis', :d)", {{"r", papel}, {"d", direito}}).toBool();
    };
    for (const char* d : {"SELECT", "INSERT", "UPDATE", "DELETE"}) {
        EXPECT_TRUE(pode(programa, d)) << d;
        EXPECT_TRUE(pode(portal, d)) << d;
        EXPECT_FALSE(pode(estranho, d)) << d;
    }
    // The pseudo-role public stands for every role, so a right granted to it would reach the third
    // role as well.
    EXPECT_FALSE(pode("public", "SELECT"));
    // PostgreSQL refuses to drop a role that still holds rights. The table goes first and takes
    // its grants with it, then the right on the forms table is revoked, and only then can the
    // roles go.
    db().exec("DROP TABLE Rirod_FM_comPapeis");
    db().exec("REVOKE ALL ON Rirod_Forms_Formulario FROM " + programa);
    for (const QString& r : {programa, portal, estranho}) db().exec("DROP ROLE " + r);
}

// Tests written with TEST_P run only through an instantiation. The status and identifier tests
// above use plain TEST and need no database.
LAVRIX_INSTANTIATE_DB_TEST(FormularioDinamicoTest);

} // namespace
