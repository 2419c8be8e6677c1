// "Valores do Objeto": a new entry's defaults (with and without the copy
// from the folder's principal entry), the save checks and one entry per
// kind, stored amounts equal to the previews, the end of correction saved
// and cleared, the formula editor's keystrokes, hostile formulas refused at
// "Salvar", a stored formula that does not parse, the configuration tab's
// access and the button states; on both engines.
#include "pastatest.h"

#include "folders/objects/tfrm_objeto_valores.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

using folders::TFrm_Objeto_Valores;

QDateTime dia(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

// The index is chosen for round results. An amount of 1000 corrected from January 2020 becomes
// 1100 while the end lies in March, by 110 / 100, and 1210 from June on, by 121 / 100. The last
// value goes on holding after its month, so tests that correct up to today do not depend on the
// day they run.
class ObjetoValoresTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        existente();
        // IGX doubles as the object's index: 100 in January 2020, 110 from
        // March 2020, 121 from June 2020.
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, tipo_correcao_taxa, Correcao, "
                  "Periodo_correcao) VALUES (1, 'Índice X', 'IGX', 1, 0, 2, 1), (2, 'IPCA', 'IPCA', 1, 0, 0, 0)");
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IGX', 100), (:b, 'IGX', 110), "
                  "(:c, 'IGX', 121)",
                  {{"a", dia(2020, 1, 1)}, {"b", dia(2020, 3, 1)}, {"c", dia(2020, 6, 1)}});
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao, Status) VALUES ('HE', 'Horas extras', 1)");
        objetoA = objeto(1000, 500, dia(2020, 3, 15));
    }
    int objeto(double valor, double provavel, const QDateTime& referencia, const QString& pasta = "00042-000001")
    {
        // The index is fixed to IGX, which is where a new entry gets it when nothing is copied
        // from another entry.
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, ValorObj, ValorPObj, Dt_RefValor, moeda_correcao) "
                  "VALUES (:p, 'HE', :v, :pv, :r, 'IGX')",
                  {{"p", pasta}, {"v", valor}, {"pv", provavel}, {"r", referencia}});
        // The highest key is the row just inserted as long as keys grow and the test is the
        // table's sole writer.
        return scalar("SELECT MAX(Id_ObjetoMov) FROM Rirod_ObjetosMov").toInt();
    }
    // A stored entry of the kind, corrected from the date by IGX.
    void entrada(int objeto, const char* campo, const QDateTime& correcao)
    {
        // The principal is stored as 0 on purpose: opening the dialog takes it from the object's
        // column for the kind, so 1000 or 500 showing up later proves the recomputation. With the
        // percentages at 0 as well, the corrected total equals the corrected principal.
        db().exec("INSERT INTO Rirod_Objetos_Valores (ObjetoMov_Id, objeto_campo, valor, moeda_correcao, dt_correcao, "
                  "perc_mes_juros, perc_inss, perc_honorario) VALUES (:o, :c, 0, 'IGX', :d, 0, 0, 0)",
                  {{"o", objeto}, {"c", QString::fromLatin1(campo)}, {"d", correcao}});
    }
    // With a kind given, a new entry is tied to it and the choice is locked. With none, the user
    // has to choose, and saving checks that.
    TFrm_Objeto_Valores* abre(int objeto, const QString& campo = {})
    {
        return show(new TFrm_Objeto_Valores(objeto, "Horas extras", campo));
    }
    void configuracao(TFrm_Objeto_Valores* f)
    {
        // The formula fields sit on this page and would be hidden while another one is current.
        find<QTabWidget>(f, "pgcValores")->setCurrentWidget(find(f, "tbsConfiguracao"));
    }
    QVariant valor(TFrm_Objeto_Valores* f, const char* campo) { return f->qryValores().value(QString::fromLatin1(campo)); }
    // An amount or percentage of the current entry.
    double numero(TFrm_Objeto_Valores* f, const char* campo)
    {
        const QVariant v = valor(f, campo);
        return v.userType() == qMetaTypeId<Currency>() ? v.value<Currency>().toDouble() : v.toDouble();
    }
    void define(TFrm_Objeto_Valores* f, const char* campo, const QVariant& v)
    {
        // Writes to the dataset and goes round the widgets and their key filters. The dialog still
        // reacts to the change: setting objeto_campo, for example, brings in the object's amount.
        f->qryValores().setValue(QString::fromLatin1(campo), v);
    }

    // Worth 1000 as ValorObj and 500 as ValorPObj, with 15/03/2020 as reference date. The two
    // amounts differ so that a test can see which column was read.
    int objetoA = 0;
};

// The parameter works against its name: while it is off, the folder's principal entry is copied,
// and while it is on, the object's own date and index are used.
TEST_P(ObjetoValoresTest, NewEntryTakesTheObjectsDatesAndCopiesThePrincipalEntryOnlyWhileTheSettingIsOff)
{
    // The folder's most recent object with a ValorObj entry is the source.
    const int fonte = objeto(2000, 0, dia(2019, 1, 1));
    // Every copied value differs from what objetoA would give, so each default shows where it came
    // from. DtJurosMulta is left null to check that a date missing in the source stays empty and
    // is not filled from the object.
    db().exec("INSERT INTO Rirod_Objetos_Valores (ObjetoMov_Id, objeto_campo, valor, moeda_correcao, dt_correcao, "
              "dt_juros, Dt_Multa, DtJurosMulta, perc_mes_juros, perc_multa, perc_inss, juros_manual) "
              "VALUES (:o, 'ValorObj', 2000, 'IPCA', :c, :j, :m, NULL, 2, 3, 11, 1)",
              {{"o", fonte}, {"c", dia(2019, 5, 10)}, {"j", dia(2019, 6, 1)}, {"m", dia(2019, 7, 1)}});
    for (const bool carregaPrincipal : {false, true}) {
        SCOPED_TRACE(carregaPrincipal);
        // The row of the earlier round goes first, so that one value of the parameter is in force
        // when the dialog is made.
        db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'CarregarDadosObjetoPrincipal'");
        parametro("CarregarDadosObjetoPrincipal", carregaPrincipal);
        auto* f = abre(objetoA, "ValorPObj");
        ASSERT_TRUE(click(f, "btnInserir"));
        EXPECT_EQ(valor(f, "objeto_campo").toString(), "ValorPObj");
        // The kind was handed over when the dialog was opened, so it cannot be changed here.
        EXPECT_FALSE(find(f, "cbxCampo")->isEnabled());
        // Neither the 1000 of the object's other kind nor the 2000 of the source entry: the amount
        // is not part of the copy in either round.
        EXPECT_EQ(numero(f, "valor"), 500); // the object's own column of the kind
        EXPECT_EQ(valor(f, "usuario").toString(), "ana");
        const auto data = [&](const char* c) { return valor(f, c).toDateTime().date(); };
        if (carregaPrincipal) {
            // Only the object's reference date and index.
            for (const char* c : {"dt_correcao", "dt_juros", "DtJurosMulta", "Dt_Multa"}) EXPECT_EQ(data(c), QDate(2020, 3, 15)) << c;
            EXPECT_EQ(valor(f, "moeda_correcao").toString(), "IGX");
            EXPECT_EQ(numero(f, "perc_multa"), 0);
            EXPECT_EQ(valor(f, "juros_manual").toInt(), 0);
        } else {
            EXPECT_EQ(data("dt_correcao"), QDate(2019, 5, 10));
            EXPECT_EQ(data("dt_juros"), QDate(2019, 6, 1));
            EXPECT_EQ(data("Dt_Multa"), QDate(2019, 7, 1));
            EXPECT_TRUE(valor(f, "DtJurosMulta").isNull()); // the source has none
            EXPECT_EQ(valor(f, "moeda_correcao").toString(), "IPCA");
            EXPECT_EQ(numero(f, "perc_mes_juros"), 2);
            EXPECT_EQ(numero(f, "perc_multa"), 3);
            EXPECT_EQ(numero(f, "perc_inss"), 11);
            EXPECT_EQ(valor(f, "juros_manual").toInt(), 1);
        }
        // The answer is queued ahead of the click, because the question is put while the click is
        // still being handled.
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(f, "btnCancelar"));
        f->close();
    }
}

// A refused save has to leave the entry open for editing with its values, which is what lets one
// entry run through all the checks here.
TEST_P(ObjetoValoresTest, SaveChecksInOrderAndOneEntryPerKindAndObject)
{
    auto* f = abre(objetoA);
    const QString semCampo = "Não é permitido inserir sem o (Campo) informado! Verifique.";
    const QString vazios = "Existe(m) campo(s) de valor(es) vazios! Favor informá-los.";
    const QString indice = "Índice obrigatório ! !";
    // The cases build on each other: each one fills one more field of the same entry, and the
    // message is that of the first check still failing. The order is the kind, then the empty
    // numbers, then the index. Filling the monthly interest alone therefore changes nothing, as
    // the INSS percentage is still empty. Zero counts as filled.
    struct Caso {
        const char* campo;
        QVariant valor;
        QString mensagem;
    } casos[] = {
        {"objeto_campo", {}, semCampo},
        {"objeto_campo", "ValorObj", vazios}, // monthly interest, INSS % and fee % empty
        {"perc_mes_juros", 1, vazios},
        {"perc_inss", 0, vazios},
        {"perc_honorario", 0, indice}, // all filled: the index is missing
    };
    ASSERT_TRUE(click(f, "btnInserir"));
    EXPECT_TRUE(find(f, "cbxCampo")->isEnabled());
    // A new entry arrives with defaults, among them the object's index, so these are emptied to
    // make the checks fail.
    define(f, "perc_inss", QVariant());
    define(f, "perc_honorario", QVariant());
    define(f, "moeda_correcao", QVariant());
    for (const Caso& c : casos) {
        // Leaves in the record just the messages of the coming click.
        prompts.clear();
        define(f, c.campo, c.valor);
        click(f, "btnGravar");
        EXPECT_EQ(prompts.texts(), QStringList{c.mensagem}) << c.campo;
        EXPECT_TRUE(f->qryValores().isEditing());
    }
    // The kind chosen brought the object's value as the principal.
    EXPECT_EQ(numero(f, "valor"), 1000);
    // The index was the last thing missing, so the same entry now goes through without a message.
    define(f, "moeda_correcao", "IGX");
    prompts.clear();
    ASSERT_TRUE(click(f, "btnGravar"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Objetos_Valores WHERE ObjetoMov_Id = :o AND objeto_campo = 'ValorObj'",
                    {{"o", objetoA}}),
              1);

    // A second entry of the same kind on the same object is refused.
    ASSERT_TRUE(click(f, "btnInserir"));
    define(f, "objeto_campo", "ValorObj");
    // Has to be filled, or the check for empty values would answer before the one for a repeated
    // kind is reached.
    define(f, "perc_mes_juros", 1);
    prompts.clear();
    click(f, "btnGravar");
    EXPECT_EQ(prompts.texts(), QStringList{"Não é permitido inserir dois tipos de valor(Campo) iguais no mesmo objeto !"});
    EXPECT_TRUE(f->qryValores().isEditing());

    // The same kind on another object is accepted.
    const int outro = objeto(300, 0, dia(2020, 3, 15));
    // The rule is on the pair of object and kind, so ValorObj may appear again under another
    // object.
    auto* g = abre(outro, "ValorObj");
    ASSERT_TRUE(click(g, "btnInserir"));
    define(g, "perc_mes_juros", 1);
    prompts.clear();
    ASSERT_TRUE(click(g, "btnGravar"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Objetos_Valores WHERE ObjetoMov_Id = :o", {{"o", outro}}), 1);
}

TEST_P(ObjetoValoresTest, StoredAmountsEqualThePreviews)
{
    // Frozen on 10/03/2020: corrected from 15/01/2020 by 110 / 100.
    db().exec("UPDATE Rirod_ObjetosMov SET Dt_RefValor = :r, dt_termino_correcao = :t WHERE Id_ObjetoMov = :o",
              {{"r", dia(2020, 1, 15)}, {"t", dia(2020, 3, 10)}, {"o", objetoA}});
    // Takes the defaults from the object, so the correction starts on its new reference date of
    // 15/01/2020.
    parametro("CarregarDadosObjetoPrincipal", true);
    auto* f = abre(objetoA, "ValorObj");
    EXPECT_EQ(find<QLineEdit>(f, "edtDtTerminoCorrecao")->text(), "10/03/2020");
    ASSERT_TRUE(click(f, "btnInserir"));
    // 1000 times 110 / 100. The end date lies in March, so the 121 of June has no effect.
    EXPECT_EQ(numero(f, "valor_correcao"), 1100);
    // Opens the interest to typing, which the amount of 22 further down needs.
    define(f, "juros_manual", 1);
    type(f, "edtPercMesJuros", "1");
    type(f, "edtPercMulta", "2");
    type(f, "edtPercMesJurosMulta", "1");
    // 1 % a month over 2 - 15/31 + 10/31 months of 1100.
    EXPECT_EQ(numero(f, "valor_juros"), 20.23);
    // The fine is 2 % of the corrected 1100 and not of the principal, which would give 20.
    EXPECT_EQ(numero(f, "valor_multa"), 22);
    // The interest typed by hand gives back its percentages.
    type(f, "edtValorJuros", "22");
    // The calculation runs backwards: 22 / 1100 is 2 %, and spread over about 1.8387 months that
    // is roughly 1.0877 % a month.
    EXPECT_DOUBLE_EQ(numero(f, "perc_juros"), 2);
    EXPECT_NEAR(numero(f, "perc_mes_juros"), 2 / (2 - 15.0 / 31 + 10.0 / 31), 1e-9);
    // Zero is enough to pass the check for empty values; left empty, these two could stop the
    // save.
    define(f, "perc_inss", 0);
    define(f, "perc_honorario", 0);

    const char* const colunas[] = {"valor",       "valor_correcao",  "valor_juros",    "perc_juros",
                                   "valor_multa", "ValorJurosMulta", "PercJurosMulta", "valor_corrigido"};
    // The values are copied before the save, because the dataset may show something else once
    // editing has ended.
    QVariantMap previa;
    for (const char* c : colunas) previa.insert(QString::fromLatin1(c), valor(f, c));
    // The sum is made in Currency, so the comparison is exact to the last digit. The total has
    // four parts: corrected principal, interest, fine, and interest on the fine.
    EXPECT_EQ(Currency::fromVariant(previa.value("valor_corrigido")),
              Currency::fromVariant(previa.value("valor_correcao")) + Currency::fromVariant(previa.value("valor_juros")) +
                  Currency::fromVariant(previa.value("valor_multa")) +
                  Currency::fromVariant(previa.value("ValorJurosMulta")));
    prompts.clear();
    ASSERT_TRUE(click(f, "btnGravar"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
    db::Query q = db().select("SELECT * FROM Rirod_Objetos_Valores WHERE ObjetoMov_Id = :o", {{"o", objetoA}});
    ASSERT_TRUE(q.next());
    for (const char* c : colunas) {
        const QString n = QString::fromLatin1(c);
        // Percentages are floating point and get a small tolerance, while amounts must match
        // exactly. Ignoring case is what sends PercJurosMulta to the first branch along with
        // perc_juros.
        if (n.startsWith("perc", Qt::CaseInsensitive)) EXPECT_NEAR(q.value(n).toDouble(), previa.value(n).toDouble(), 1e-6) << c;
        else EXPECT_EQ(q.money(n), Currency::fromVariant(previa.value(n))) << c;
    }
    // The typed amount is what is stored, and not the 20.23 worked out before it.
    EXPECT_EQ(q.money("valor_juros"), Currency::fromDouble(22));
}

// Both closures read the database and not the screen, so each step shows that the change was
// really stored. The dataset is checked apart from them, to see that the dialog read its entries
// again.
TEST_P(ObjetoValoresTest, EndOfCorrectionFreezesTheEntriesAndClearingItResumesToToday)
{
    entrada(objetoA, "ValorObj", dia(2020, 1, 15));
    auto* f = abre(objetoA);
    // No condition is needed, as this test holds a single entry.
    const auto correcao = [&] {
        return Currency::fromVariant(scalar("SELECT valor_correcao FROM Rirod_Objetos_Valores")).toDouble();
    };
    const auto termino = [&] { return scalar("SELECT dt_termino_correcao FROM Rirod_ObjetosMov WHERE Id_ObjetoMov = :o",
                                             {{"o", objetoA}}); };
    EXPECT_EQ(correcao(), 1210); // recomputed when the dialog opened
    // Typed as bare digits, day, month, year; the date is read as 10/03/2020.
    type(f, "edtDtTerminoCorrecao", "10032020");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(f, "btnTerminoCorrecao"));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().at(0).caption, "Confirma");
    EXPECT_EQ(prompts.records().at(0).text, "Deseja realmente salvar a data de término da correção ?\n"
                                            "Isso vai congelar os valores de acordo com os lançamentos dos índices.");
    EXPECT_EQ(termino().toDateTime().date(), QDate(2020, 3, 10));
    // With the end in March the factor falls from 121 / 100 to 110 / 100, so the stored 1210 goes
    // back to 1100.
    EXPECT_EQ(correcao(), 1100);
    EXPECT_EQ(numero(f, "valor_correcao"), 1100); // the entries were read again

    // A box with a partial date is refused.
    prompts.clear();
    // Four digits give a day and a month without a year. The box is neither empty nor a date, so
    // nothing is asked and the stored date stays.
    type(f, "edtDtTerminoCorrecao", "1203");
    click(f, "btnTerminoCorrecao");
    EXPECT_EQ(prompts.texts(), QStringList{"Data do término da correção inválida !"});
    EXPECT_FALSE(termino().isNull());

    // Cleared, after the question: corrected up to today again.
    prompts.clear();
    type(f, "edtDtTerminoCorrecao", "");
    // A refusal keeps the stored date. The box stays empty, so the next click puts the same
    // question again without new typing.
    prompts.answer(ui::Answer::No);
    click(f, "btnTerminoCorrecao");
    EXPECT_FALSE(termino().isNull());
    prompts.answer(ui::Answer::Yes);
    click(f, "btnTerminoCorrecao");
    // One question for each of the two clicks, counted from the last clear.
    ASSERT_EQ(prompts.records().size(), 2);
    EXPECT_EQ(prompts.records().at(1).caption, "Data");
    EXPECT_EQ(prompts.records().at(1).text, "Deseja apagar a data de término da correção ?");
    EXPECT_TRUE(termino().isNull());
    EXPECT_EQ(correcao(), 1210);
}

// At most one formula is open at a time. The key = opens the one that has the focus, and until
// then both the field list and the clear button answer with a message.
TEST_P(ObjetoValoresTest, FormulaEditorStartsWithEqualsAndAcceptsOnlyFormulaKeys)
{
    auto* f = abre(objetoA);
    configuracao(f);
    // QComboBox sends activated() for a choice made by the user and not for one made from code, so
    // the test emits it by hand.
    auto* combo = find<QComboBox>(f, "cbxCamposFormula");
    auto* formula = find<QLineEdit>(f, "edtFormula2");
    // Nothing is started yet.
    emit combo->activated(combo->findData("valor"));
    click(f, "btnLimpar");
    EXPECT_EQ(prompts.texts(), (QStringList{"Nenhuma fórmula iniciada !", "Nenhuma fórmula iniciada !"}));
    // Without = in front, keys are dropped and the field stays read-only.
    type(f, "edtFormula2", "12");
    EXPECT_EQ(formula->text(), "");
    EXPECT_TRUE(formula->isReadOnly());
    // This key opens formula 2 and is not kept in the text, as the next comparisons show.
    type(f, "edtFormula2", "=");
    EXPECT_EQ(f->formulaAtiva(), 2);
    EXPECT_FALSE(formula->isReadOnly());
    EXPECT_TRUE(find<QLineEdit>(f, "edtFormula1")->isReadOnly());
    // The filter works key by key: x and ; are dropped, but a minus sign is a formula key, so two
    // in a row get in. Whether the whole makes sense is decided on saving, where "1--1" is
    // refused.
    type(f, "edtFormula2", "2*(x1 + 3);--");
    EXPECT_EQ(formula->text(), "2*(1 + 3)--");
    QGuiApplication::clipboard()->setText("; DROP TABLE Rirod_Pastas");
    // Makes sure the clipboard really holds the text. With an empty clipboard the two paste checks
    // would pass without testing anything.
    ASSERT_EQ(QGuiApplication::clipboard()->text(), "; DROP TABLE Rirod_Pastas");
    // Qt has two usual paste shortcuts, and both have to be stopped, since a paste would not pass
    // through the filter for single keys.
    press(f, "edtFormula2", Qt::Key_V, Qt::ControlModifier);
    press(f, "edtFormula2", Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(formula->text(), "2*(1 + 3)--");
    formula->setCursorPosition(0); // at the very start the field goes at the end
    emit combo->activated(combo->findData("valor_corrigido"));
    // A field goes in as $ and its name with a blank on either side, so it cannot run into the
    // text next to it.
    EXPECT_EQ(formula->text(), "2*(1 + 3)-- $valor_corrigido ");
    // The same button that complained above now empties the text, because a formula is open.
    ASSERT_TRUE(click(f, "btnLimpar"));
    EXPECT_EQ(formula->text(), "");
}

TEST_P(ObjetoValoresTest, SalvarRefusesHostileFormulasAndStoresValidOnes)
{
    entrada(objetoA, "ValorObj", dia(2020, 1, 15));
    auto* f = abre(objetoA);
    // Opening the dialog created this row. Saving later has to change it and not add a second one,
    // hence the same count after the save.
    ASSERT_EQ(conta("SELECT COUNT(*) FROM Rirod_Objetos_Valores_Config"), 1); // the default row
    configuracao(f);
    auto* formula1 = find<QLineEdit>(f, "edtFormula1");
    auto* formula2 = find<QLineEdit>(f, "edtFormula2");
    // Pasted or written past the keystroke filter.
    for (const char* hostil : {"1; DELETE FROM Rirod_Pastas", "1 -- x", " $valor /* x */", " $senha * 2", "abs( $valor )",
                               "1--1"}) {
        SCOPED_TRACE(hostil);
        prompts.clear();
        // Formula 1 is valid in every round, yet the row must stay without it: one refused formula
        // holds back the whole configuration. setText() also bypasses the key filter, so the check
        // made on saving is the one being tested.
        formula1->setText(" $valor_corrigido * 0.1");
        formula2->setText(QString::fromUtf8(hostil));
        ASSERT_TRUE(click(f, "btnSalvar"));
        ASSERT_EQ(prompts.records().size(), 1);
        EXPECT_EQ(prompts.records().at(0).kind, ui::PromptKind::Error);
        // The message names the formula by its number, so the user knows which of them to correct.
        EXPECT_TRUE(prompts.lastText().startsWith("Erro ao executar a fórmula de número 2\n")) << prompts.lastText().toStdString();
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Objetos_Valores_Config WHERE formula_calc_1 <> ''"), 0);
    }
    prompts.clear();
    // An empty formula is allowed and gives 0, as the last check shows.
    formula2->clear();
    ASSERT_TRUE(click(f, "btnSalvar"));
    EXPECT_EQ(prompts.texts(), QStringList{"Configurações salva com sucesso !"});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Objetos_Valores_Config"), 1);
    EXPECT_EQ(scalar("SELECT formula_calc_1 FROM Rirod_Objetos_Valores_Config").toString(), " $valor_corrigido * 0.1");
    // A successful save leads back to the details page, where the new results are shown.
    EXPECT_EQ(find<QTabWidget>(f, "pgcValores")->currentWidget()->objectName(), "tbsDetalhes");
    // The entries were read again with the new formula: a tenth of 1210.
    EXPECT_NEAR(numero(f, "formula_cal_1"), 121, 1e-9);
    EXPECT_EQ(numero(f, "formula_cal_2"), 0);
}

// A formula that came from the database gets no more credit than one that was typed: it is parsed
// when the dialog opens, and a failure costs that one result while the others are still worked
// out.
TEST_P(ObjetoValoresTest, StoredFormulaThatDoesNotParseIsNeverEvaluated)
{
    entrada(objetoA, "ValorObj", dia(2020, 1, 15));
    // The two rows differ in formulas 1 and 4, and each row spoils one of them. The valid 1 in the
    // second row does not rescue formula 1, and the 1 in the first row does not fill formula 4,
    // which the second row leaves empty.
    db().exec("INSERT INTO Rirod_Objetos_Valores_Config (campo_calc_inss, campo_calc_honorario, formula_calc_1, "
              "formula_calc_2, formula_calc_3, formula_calc_4) VALUES "
              "('valor', 'valor_corrigido', '1); DROP TABLE Rirod_Pastas; --', ' $valor * 2', ' $valor_inss ', ' 1 '), "
              "('valor', 'valor_corrigido', ' 1 ', ' $valor * 2', ' $valor_inss ', '')");
    // entrada() stores 0 here, which would make the INSS 0 and leave formula 3 with nothing to
    // show.
    db().exec("UPDATE Rirod_Objetos_Valores SET perc_inss = 10");
    auto* f = abre(objetoA);
    // One message in all, though several formulas are calculated: the valid and the empty ones
    // raise none.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.lastText().startsWith("Erro ao executar a fórmula de número 1\n"));
    // Null marks a formula that could not be calculated, as opposed to the 0 of an empty one.
    // numero() would turn both into 0, so the raw value is asked.
    EXPECT_TRUE(valor(f, "formula_cal_1").isNull());
    EXPECT_EQ(numero(f, "formula_cal_2"), 2000);
    // INSS on the configured base (the principal), then used by formula 3.
    EXPECT_EQ(numero(f, "valor_inss"), 100);
    EXPECT_EQ(numero(f, "formula_cal_3"), 100);
    // Another configuration row holds formula 4 empty.
    EXPECT_EQ(numero(f, "formula_cal_4"), 0);
    // The folder table still exists with its one row, so the text of formula 1 did not reach the
    // database as a command.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 1);
}

TEST_P(ObjetoValoresTest, ConfigurationTabOnlyForItsAccessCode)
{
    for (const bool permitido : {true, false}) {
        bool silencioso = false;
        ui_common::setAccessCheck([&](const QString& codigo, bool mensagem) {
            // All other codes are granted, so the tab's visibility depends on this one alone.
            if (codigo != "P6D6") return true;
            // Starts as false and turns true when P6D6 is asked for without a message. The check
            // below thus proves both that the code was asked for and that a user without it is not
            // bothered with a refusal.
            silencioso = !mensagem;
            return permitido;
        });
        auto* f = abre(objetoA);
        auto* abas = find<QTabWidget>(f, "pgcValores");
        EXPECT_TRUE(silencioso);
        // Without the access the page is hidden and not removed, so its index can still be looked
        // up.
        EXPECT_EQ(abas->isTabVisible(abas->indexOf(find(f, "tbsConfiguracao"))), permitido);
        EXPECT_EQ(abas->currentWidget()->objectName(), "tbsDetalhes");
        f->close();
    }
}

TEST_P(ObjetoValoresTest, ButtonStatesMaskedAmountsCancelAndDelete)
{
    // Gives the index an interest of its own, which a new entry then takes as its monthly
    // percentage.
    db().exec("UPDATE Rirod_Moeda SET Juros = 0.5 WHERE Simbolo = 'IGX'");
    // An entry must exist on opening, or edit and delete would start out disabled.
    entrada(objetoA, "ValorPObj", dia(2020, 1, 15));
    auto* f = abre(objetoA);
    // One digit per control, in the order of the list, makes the whole state one string. Browsing
    // is 111000, editing is the exact opposite, 000111, and an empty list leaves insert alone,
    // 100000.
    const auto estados = [&] {
        QString r;
        for (const char* b : {"btnInserir", "btnEditar", "btnApagar", "btnGravar", "btnCancelar", "pnlEdicao"})
            r += isEnabled(f, QString::fromLatin1(b)) ? '1' : '0';
        return r;
    };
    auto* correcao = find<QLineEdit>(f, "edtValorCorrecao");
    auto* corrigido = find<QLineEdit>(f, "edtValorCorrigido");
    EXPECT_EQ(estados(), "111000");
    EXPECT_EQ(correcao->echoMode(), QLineEdit::Normal);
    ASSERT_TRUE(click(f, "btnInserir"));
    EXPECT_EQ(estados(), "000111");
    // During editing the calculated amounts are masked by the echo mode; the text of the field
    // itself is not changed.
    EXPECT_EQ(correcao->echoMode(), QLineEdit::Password);
    EXPECT_EQ(corrigido->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(find<QLineEdit>(f, "edtValorJuros")->isReadOnly()); // until the interest is manual
    // The index's own interest and its rule.
    EXPECT_EQ(numero(f, "perc_mes_juros"), 0.5);
    EXPECT_EQ(find<QLabel>(f, "lblRegraJuros")->text(), "Composto ( Mensal )");
    // The field reacts to the dataset change at once, without saving or moving to another entry.
    define(f, "juros_manual", 1);
    EXPECT_FALSE(find<QLineEdit>(f, "edtValorJuros")->isReadOnly());
    // Answering no has to keep the entry open. The same click with yes then ends the editing and
    // shows the amounts again.
    prompts.answer(ui::Answer::No);
    click(f, "btnCancelar");
    EXPECT_TRUE(f->qryValores().isEditing());
    prompts.answer(ui::Answer::Yes);
    click(f, "btnCancelar");
    EXPECT_EQ(prompts.records().at(0).text, "Deseja realmente cancelar ?");
    EXPECT_EQ(prompts.records().at(0).caption, "Cancelar");
    EXPECT_EQ(estados(), "111000");
    EXPECT_EQ(corrigido->echoMode(), QLineEdit::Normal);

    // Without this, record 0 would still be the question about cancelling.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(f, "btnApagar"));
    EXPECT_EQ(prompts.records().at(0).text, "Deseja realmente apagar o registro selecionado ?");
    EXPECT_EQ(prompts.records().at(0).caption, "Apagar");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Objetos_Valores"), 0);
    // The deleted entry was the only one, so there is nothing left to edit or delete.
    EXPECT_EQ(estados(), "100000");
}

LAVRIX_INSTANTIATE_DB_TEST(ObjetoValoresTest);

} // namespace
} // namespace lavrix::test
