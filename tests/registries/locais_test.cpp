// The courts-and-procedure registries, the archived documents and the
// decisions: the rules and checks the users rely on, through the screens
// where the path runs through them.
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "registries/registerregistries.h"
#include "registries/rules/locais_regras.h"
#include "registries/screens/tform_capital.h"
#include "registries/screens/tform_decisoes.h"
#include "registries/screens/tform_docum.h"
#include "registries/screens/tform_evara.h"
#include "registries/screens/tfrm_codmov_texto_selecionar.h"
#include "registries/screens/tfrm_vinculo_rito_setor.h"
#include "registries/screens/tfrmvaras.h"
#include "support/screentest.h"
#include "ui_common/shellopen.h"

#include "registriestest.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::registries;
using ui::Answer;

namespace {

// These helpers work on plain values and text, so no fixture, database or screen is needed here.
TEST(LimitesVara, ReadAndRebuildTheLimitsText)
{
    struct Caso {
        QList<LimiteVara> linhas;
        const char* texto;
    };
    // Each stored limit is a semicolon, a type padded to two characters and a maximum padded to
    // three. The pair T and 7 therefore becomes ";T 7  ", with one space after the type and two
    // after the number. The texts have to match to the last space.
    const Caso casos[] = {
        {{{"CV", "010"}}, ";CV010"},
        {{{"CV", "1234"}, {"", "5"}, {"T", "7"}}, ";CV123;T 7  "}, // four digits cut to three; an empty type skipped
        {{}, ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(MontaLimitesVara(c.linhas), QLatin1String(c.texto)) << c.texto;
    // The third entry has a blank type and is dropped, so two of the three come back. The padding
    // written by MontaLimitesVara is trimmed on reading: "T " and "7  " return as "T" and "7".
    const QList<LimiteVara> lidos = LeLimitesVara(QStringLiteral(";CV010;T 7  ;  999"));
    ASSERT_EQ(lidos.size(), 2);
    EXPECT_EQ(lidos[0].tipo, "CV");
    EXPECT_EQ(lidos[0].maximo, "010");
    EXPECT_EQ(lidos[1].tipo, "T");
    EXPECT_EQ(lidos[1].maximo, "7");
    EXPECT_TRUE(LeLimitesVara(QString()).isEmpty());
    // The number is filled with zeros to three digits, so 12 gives 012. In the description below,
    // the space at the end of the type's text is dropped.
    EXPECT_EQ(CodigoVara(QStringLiteral("CV"), 12), "CV012");
    EXPECT_EQ(DescricaoVara(2, QStringLiteral("Vara Cível ")), "2ª Vara Cível");
}

class LocaisTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be tested again here before the session is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        registries::registerRegistries();
        // The session outlives a single test. It is filled before a screen is shown and cleared in
        // TearDown, so that one test's user does not reach the next.
        core::session().access = QString::fromLatin1(core::access::Administrador);
        core::session().userCode = QStringLiteral("ADM");
    }
    void TearDown() override
    {
        // The hook may hold a lambda that refers to a local variable of a finished test, so it is
        // removed before anything else is taken down.
        ui_common::setAbreArquivoHook(nullptr);
        core::session().clear();
        ScreenTest::TearDown();
    }
    // The statement must give back a value, hence the RETURNING clause in the callers' SQL. Ids
    // are read as 64-bit numbers.
    qint64 insere(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toLongLong(); }
};

TEST_P(LocaisTest, CityDuplicatesIgnoreAccentsAndCaseButNotTheRowBeingCorrected)
{
    // The stored row differs from the city asked for below in accent and in case, and its UF is in
    // lower case as well. It must still count as the same city.
    insere("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('SAO PAULO', 'sp') RETURNING Id");
    const qint64 sao = insere("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Sao Joao', 'MG') RETURNING Id");
    EXPECT_TRUE(CidadeJaCadastrada(db(), "São Paulo", "SP", {}));
    EXPECT_EQ(prompts.lastText(), "A cidade São Paulo e a UF SP já estão cadastradas no sistema.");
    prompts.clear();
    // The UF is part of the key: the same city name under another state is no duplicate.
    EXPECT_FALSE(CidadeJaCadastrada(db(), "São Paulo", "RJ", {}));
    EXPECT_FALSE(CidadeJaCadastrada(db(), "São João", "MG", sao)); // the accent corrected on the row itself
    // The same question without the row's own id finds that row, which shows that the id alone
    // made the call above pass.
    EXPECT_TRUE(CidadeJaCadastrada(db(), "São João", "MG", {}));
}

TEST_P(LocaisTest, CityInUseIsRefusedAfterTheQuestion)
{
    db().exec("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('CAMPINAS', 'SP')");
    // The process refers to the city by UF and name, not by the row's Id, so the two texts must
    // match the row inserted above.
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_UF, D_Comarca) VALUES ('P1', 'SP', 'CAMPINAS')");
    auto* w = show(new TForm_Capital);
    // The answer is queued before the click, because the handler asks its question while the click
    // is still running.
    prompts.answer(Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagar"));
    ASSERT_EQ(prompts.texts(), QStringList({"Apagar este registro?", "Esta comarca está em uso e não pode ser apagada."}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Capitais").toInt(), 1);
}

TEST_P(LocaisTest, InstanceChecksTheLevelFirstAndGuardsWideIds)
{
    // The code is empty in these calls too, so a refusal for the level proves that the level is
    // looked at first. 0 and 5 lie just outside the accepted range; 4 is its upper end and lets
    // the check go on to the code.
    EXPECT_EQ(ConsisteInstancia(db(), "", 0, {}), RecusaInstancia::Nivel);
    EXPECT_EQ(ConsisteInstancia(db(), "", 5, {}), RecusaInstancia::Nivel);
    EXPECT_EQ(prompts.lastText(), "Nível inválido, informe um valor entre 1 e 4.");
    EXPECT_EQ(ConsisteInstancia(db(), "", 4, {}), RecusaInstancia::Codigo);
    // The id is set by hand to 40000, above 32767, the largest signed 16-bit number.
    const qint64 id = insere("INSERT INTO Rirod_Instancia (Id_Instancia, Codigo, nivel) VALUES (40000, 'TJSP', 2) RETURNING Id_Instancia");
    // The code is compared without regard to case, and the different level, 1 against the stored
    // 2, does not make it another instance.
    EXPECT_EQ(ConsisteInstancia(db(), "tjsp", 1, {}), RecusaInstancia::Duplicado);
    EXPECT_EQ(ConsisteInstancia(db(), "TJSP", 1, id), RecusaInstancia::Nenhuma); // its own code
    // D_Codigo_Inst holds the instance's id as text. 7232 is 40000 less 32768, so a comparison on
    // a shortened number could take this process for a user of the instance.
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Codigo_Inst) VALUES ('P1', '7232')");
    EXPECT_FALSE(InstanciaEmUso(db(), id)); // 40000 is not taken for its 16-bit wrap
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Codigo_Inst) VALUES ('P2', '40000')");
    EXPECT_TRUE(InstanciaEmUso(db(), id));
}

TEST_P(LocaisTest, InstanceCodeChangeRefusesElevenCharactersBeforeAsking)
{
    db().exec("INSERT INTO Rirod_Instancia (Codigo, nivel) VALUES ('TJSP', 2)");
    // Eleven characters, one more than the limit. The list of texts below holds the input box and
    // the refusal but no confirmation, and the empty result tells the caller that nothing changed.
    prompts.answerInput(QStringLiteral("ABCDEFGHIJK"));
    EXPECT_TRUE(TrocaCodigoInstancia(db(), "TJSP").isEmpty());
    EXPECT_EQ(prompts.texts(), QStringList({"Novo Código", "O tamanho máximo do código é de 10 caracteres!"}));
    prompts.clear();
    // The replies are used up in the order queued: first the new code, then the two confirmations.
    prompts.answerInput(QStringLiteral("TJSP2")).answer(Answer::Yes).answer(Answer::Yes);
    EXPECT_EQ(TrocaCodigoInstancia(db(), "TJSP"), "TJSP2");
    EXPECT_EQ(prompts.lastText(), "Código alterado com sucesso!");
    EXPECT_EQ(scalar("SELECT Codigo FROM Rirod_Instancia").toString(), "TJSP2");
}

TEST_P(LocaisTest, DivisionCodeIsTypeAndNumberAndItsChangeRenamesReferences)
{
    db().exec("INSERT INTO Rirod_TipoVara (Codigo, Descricao, Inativo) VALUES ('CV', 'Vara Cível', 0)");
    auto* w = show(new TFrmVaras);
    ASSERT_TRUE(click(w, "btnInserir"));
    // The type goes straight into the record and the number through the edit box. Saving joins
    // them: CV and 12 become CV012, and the description is built from the number and the type's
    // text.
    w->qry->setValue("Tipo", "CV");
    type(w, "edtVara", "12");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(test::linhas(db(), "SELECT Codigo, Descricao FROM rirod_varas"), QStringList({"CV012|12ª Vara Cível"}));
    // A process that refers to the old code has to exist before the change, or the rename of
    // references would have nothing to show.
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, cod_vara) VALUES ('P1', 'CV012')");
    w->qry->edit();
    type(w, "edtVara", "13");
    prompts.clear();
    prompts.answer(Answer::Yes); // the rename question of users with the right to it
    ASSERT_TRUE(click(w, "btnGravar"));
    // Code and number follow the change, but the description keeps "12ª": it is not rebuilt when
    // an existing division is renumbered.
    EXPECT_EQ(test::linhas(db(), "SELECT Codigo, Vara, Descricao FROM rirod_varas"), QStringList({"CV013|13|12ª Vara Cível"}));
    EXPECT_EQ(scalar("SELECT cod_vara FROM Rirod_Distribuicao").toString(), "CV013");
    // The rename leaves one audit row, found by the new code in par1.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE par1 = 'CV013'").toInt(), 1);
}

TEST_P(LocaisTest, RiteSectorEditorWritesNewPairsOnlyAndSaysSo)
{
    const qint64 rito = insere("INSERT INTO Rirod_Rito (Codigo, Inativo) VALUES ('Ordinário', 0) RETURNING R_Id");
    for (const char* s : {"01", "02", "03"})
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES (:c, 'Setor', 1)", {{"c", QString::fromLatin1(s)}});
    auto* w = show(new TFrm_Vinculo_Rito_Setor);
    // The rite must be set before preenche fills the lists, which then show that single rite
    // already ticked.
    w->IdRito = QString::number(rito);
    w->preenche();
    // The first round writes three pairs, one rite with three sectors. The second marks the same
    // pairs again, and the count must stay at three.
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_EQ(w->lstRitos->count(), 1);
        ASSERT_EQ(w->lstRitos->item(0)->checkState(), Qt::Checked);
        ASSERT_TRUE(click(w, "btnMarcarSetores"));
        // Cleared in each round, so the message checked after the loop can only come from the
        // second save.
        prompts.clear();
        ASSERT_TRUE(click(w, "btnGravar"));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Rito_Setor").toInt(), 3);
        EXPECT_EQ(w->qryVinculos->recordCount(), 3);
        // The next round expects the rite to be ticked when it starts, so the mark is set again
        // after the save.
        w->lstRitos->item(0)->setCheckState(Qt::Checked);
    }
    EXPECT_EQ(prompts.lastText(), "Os vínculos marcados já existem; nenhum registro inserido.");
    prompts.clear();
    // Cancelling takes away the marks, including the one set at the end of the loop, so the save
    // that follows has nothing to write.
    click(w, "btnCancelar");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(prompts.lastText(), "Nenhum rito e setor de custo marcados.");
}

TEST_P(LocaisTest, LimitsDialogKeepsAnUnknownTypeOut)
{
    db().exec("INSERT INTO Rirod_TipoVara (Codigo, Descricao, Inativo) VALUES ('CV', 'Cível', 0)");
    auto* w = show(new TForm_EVara);
    // An empty text gives a table without rows. The insert button then adds row 0, with the type
    // in column 0 and the maximum in column 1.
    w->defineLimiteAtual(QString());
    EXPECT_EQ(w->vleLimites->rowCount(), 0);
    ASSERT_TRUE(click(w, "btnInserir"));
    w->vleLimites->item(0, 0)->setText("XX");
    w->vleLimites->item(0, 1)->setText("5");
    ASSERT_TRUE(click(w, "btnOK"));
    EXPECT_EQ(prompts.lastText(), "O tipo de Vara digitado nao existe na tabela de Varas.");
    // The refusal leaves the dialog unaccepted with its rows in place, so the type can be
    // corrected and OK pressed again.
    EXPECT_NE(w->result(), int(QDialog::Accepted));
    w->vleLimites->item(0, 0)->setText("CV");
    ASSERT_TRUE(click(w, "btnOK"));
    EXPECT_EQ(w->result(), int(QDialog::Accepted));
    // The result has the stored form, with the 5 padded to three characters.
    EXPECT_EQ(w->limite(), ";CV5  ");
}

TEST_P(LocaisTest, DecisionNeedsItsGroupSavedFirst)
{
    auto* w = show(new TForm_Decisoes);
    struct Caso {
        const char* codigo;
        bool aceito;
    };
    // The order matters, since each case builds on the rows saved before it. 3.1 is refused while
    // 3. is missing and accepted once it is there. 1. is itself a group and 7 has no dot, so
    // neither needs a parent. Four cases are accepted, which gives the final count.
    const Caso casos[] = {{"3.1", false}, {"3.", true}, {"3.1", true}, {"1.", true}, {"7", true}};
    for (const Caso& c : casos) {
        prompts.clear();
        ASSERT_TRUE(click(w, "btnInserir"));
        w->qry->setValue("Codigo", QString::fromLatin1(c.codigo));
        w->qry->setValue("Descricao", "Decisão");
        click(w, "btnGravar");
        // A refused save leaves the record in editing, and that state tells the two outcomes
        // apart.
        EXPECT_EQ(!w->qry->isEditing(), c.aceito) << c.codigo;
        if (!c.aceito) {
            EXPECT_EQ(prompts.lastText(), "Grupo ou Subgrupo não cadastrado") << c.codigo;
            // Drop the refused record, so that the next case starts with a new insertion.
            w->qry->cancel();
        }
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_decisoes").toInt(), 4);
}

TEST_P(LocaisTest, ArchivedDocumentsOpenEmptyAndSearchQuotesLiterally)
{
    db().exec("INSERT INTO Rirod_Documentos (Descricao, Pasta) VALUES ('Contrato d''água', 'P1'), ('Procuração', 'P2')");
    auto* w = show(new TForm_Docum);
    // Two documents exist, yet none is listed until a search is made.
    EXPECT_EQ(w->qry->recordCount(), 0);
    // The apostrophe must reach the database as part of the searched text and not end an SQL
    // string. The match is also found inside the description, not just at its start.
    type(w, "edtDescricao", "d'á");
    ASSERT_TRUE(click(w, "btnProcura"));
    EXPECT_EQ(w->qry->recordCount(), 1);
    w->edtDescricao->clear();
    ASSERT_TRUE(click(w, "btnProcura"));
    EXPECT_EQ(w->qry->recordCount(), 2);
}

TEST_P(LocaisTest, OpeningADocumentTakesOnlyPlainLocalFiles)
{
    QTemporaryDir dir;
    QStringList abertos;
    // The hook stands in for the real opening: it notes the path and reports success, so no
    // program is started by the test.
    ui_common::setAbreArquivoHook([&abertos](const QString& c) {
        abertos << c;
        return true;
    });
    auto escreve = [&dir](const QString& nome, const QByteArray& conteudo, bool executavel) {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        f.close();
        if (executavel) f.setPermissions(f.permissions() | QFile::ExeOwner);
        return caminho;
    };
    struct Caso {
        QString caminho;
        bool aberto;
    };
    // The launcher has no execute permission and is still refused, so the permission is not the
    // only thing looked at. The script shows that a .pdf ending is not enough. The ELF literal is
    // split because a hex escape takes in every hex digit that follows, and the E would become
    // part of it.
    const Caso casos[] = {
        {escreve("peticao.pdf", "%PDF-1.4\n", false), true},
        {escreve("programa", "\x7f" "ELF\x02\x01\x01", true), false},
        {escreve("atalho.desktop", "[Desktop Entry]\nType=Application\nExec=rm -rf ~\n", false), false},
        {escreve("script.pdf", "#!/bin/sh\necho\n", true), false},
        {dir.filePath("sumiu.pdf"), false},
    };
    for (const Caso& c : casos) {
        abertos.clear();
        prompts.clear();
        EXPECT_EQ(AbreDocumentoArquivado(c.caminho), c.aberto) << c.caminho.toStdString();
        EXPECT_EQ(abertos.size(), c.aberto ? 1 : 0) << c.caminho.toStdString();
        if (!c.aberto) EXPECT_TRUE(prompts.lastText().contains(c.caminho)) << prompts.lastText().toStdString();
    }
    prompts.clear();
    // An empty path is refused without a message, unlike the refusals above, which name the file.
    EXPECT_FALSE(AbreDocumentoArquivado(QString()));
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(LocaisTest, StandardTextPickerFiltersTextAndExplanation)
{
    const qint64 cm = insere("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('JUNT', 'Juntada') RETURNING CM_Id");
    const qint64 outro = insere("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência') RETURNING CM_Id");
    // The third text belongs to the other code. Its "Acordo" would match the filter used below, so
    // a count of one also proves that the list stays within the chosen code.
    db().exec("INSERT INTO Rirod_CodMov_Textos (CM_Id, texto, explicacao) VALUES (:cm, 'Juntada', 'Petição de acordo'), "
              "(:cm, 'Audiência', 'Designada'), (:outro, 'Acordo', 'outro código')",
              {{"cm", cm}, {"outro", outro}});
    auto* w = show(new TFrm_CodMov_Texto_Selecionar);
    // The code is handed over as a property and must be set before lista reads the texts.
    w->setProperty("CM_Id", cm);
    w->lista();
    EXPECT_EQ(w->qryTextos->recordCount(), 2);
    type(w, "edtFiltro", "ACORDO");
    ASSERT_EQ(w->qryTextos->recordCount(), 1); // found by its explanation only
    type(w, "edtFiltro", "nada%");
    ASSERT_TRUE(click(w, "btnSelecionar"));
    // With no row left by the filter, selecting only shows a message and the window stays open for
    // another try.
    EXPECT_EQ(prompts.lastText(), "Nenhum registro selecionado!");
    EXPECT_TRUE(w->isVisible());
    type(w, "edtFiltro", "acordo");
    ASSERT_TRUE(click(w, "btnSelecionar"));
    // The chosen row is handed back through properties of the window, which the caller reads after
    // the selection.
    EXPECT_EQ(w->property("texto").toString(), "Juntada");
    EXPECT_EQ(w->property("explicacao").toString(), "Petição de acordo");
}

// Parameterized tests do not run until their suite is instantiated, so this line must stay for the
// tests above to count.
LAVRIX_INSTANTIATE_DB_TEST(LocaisTest);

} // namespace
