// Opposing parties: the phonetic code on both engines, the CPF/CNPJ checks,
// the registry's save rules, searches and audit rows, and the classification
// registry.
#include "folders_quick/parties/regrasoutraparte.h"
#include "folders_quick/parties/tform_outraparte.h"
#include "folders_quick/parties/tfrmtipooutraparte.h"
#include "core/routines/cpfcnpj.h"
#include "partestest.h"
#include "platform/db/dberror.h"
#include "platform/db/sqltext.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using folders_quick::TForm_OutraParte;
using folders_quick::TFrmTipoOutraParte;

namespace {

// Published American Soundex values.
const std::pair<const char*, const char*> kSoundex[] = {
    {"Robert", "R163"},  {"Rupert", "R163"},  {"Rubin", "R150"},   {"Ashcraft", "A261"},
    {"Tymczak", "T522"}, {"Pfister", "P236"}, {"Honeyman", "H555"}, {"", ""},
};

TEST(Soundex, PublishedValues)
{
    // Ashcraft gives A261 because s and c share code 2 with only an h between them, so they count
    // once: A, 2, 6 for r, 1 for f. An empty name must give an empty code, not padding zeros.
    for (const auto& [nome, codigo] : kSoundex) EXPECT_EQ(db::soundex(QString::fromUtf8(nome)), codigo) << nome;
}

class SoundexSqlTest : public test::ParteTest {};

TEST_P(SoundexSqlTest, TheEnginesAgreeWithTheProgram)
{
    // No expected codes are written for the names added below; the database function and
    // db::soundex only have to agree. The additions cover accents, a double space, an apostrophe,
    // digits alone and first letters followed by a letter of the same code.
    QStringList nomes;
    for (const auto& [nome, codigo] : kSoundex) nomes << QString::fromUtf8(nome);
    nomes << QStringLiteral("José da Silva") << QStringLiteral("JOÃO  CONCEIÇÃO") << QStringLiteral("d'Ávila")
          << QStringLiteral("123") << QStringLiteral("Lloyd") << QStringLiteral("Schwarz");
    for (const QString& n : nomes)
        EXPECT_EQ(scalar("SELECT soundex(:n)", {{"n", n}}).toString(), db::soundex(n)) << n.toStdString();
    // NULL must stay NULL, whereas the empty string in the table above gives an empty code.
    EXPECT_TRUE(scalar("SELECT soundex(NULL)").isNull());
}

TEST_P(SoundexSqlTest, PostgresFuzzyMatchWhereInstalled)
{
    if (engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "PostgreSQL only";
    try {
        // The extension goes into a schema of its own because its function is also called soundex.
        // The qualified fz.soundex reaches the extension, and the unqualified name stays with the
        // program's function.
        db().exec("CREATE SCHEMA fz");
        db().exec("CREATE EXTENSION fuzzystrmatch SCHEMA fz");
    } catch (const db::DbError&) {
        // Any database error from the two statements above ends in a skip, so a server without the
        // extension does not fail the run.
        GTEST_SKIP() << "fuzzystrmatch not installed";
    }
    // fuzzystrmatch lets H and W separate equal codes (Ashcraft A226); the
    // published rule does not. Names without that case agree.
    for (const char* n : {"Robert", "Rupert", "Rubin", "Tymczak", "Pfister", "Honeyman", "Lloyd", "Jackson", "Gutierrez"})
        EXPECT_EQ(scalar("SELECT soundex(:n)", {{"n", n}}).toString(), scalar("SELECT fz.soundex(:n)", {{"n", n}}).toString())
            << n;
}

LAVRIX_INSTANTIATE_DB_TEST(SoundexSqlTest);

class OutraParteTest : public test::ParteTest {
protected:
    TForm_OutraParte* tela() { return show(new TForm_OutraParte); }
    void parte(const char* codigo, const char* nome, const QVariant& tipo = {})
    {
        // The row goes straight into the table and bypasses the screen's save rules, so the name
        // keeps the case and accents given here. Tests that expect "Primeira" in a message depend
        // on that.
        db().exec("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte) VALUES (:c, :d, :t)",
                  {{"c", codigo}, {"d", QString::fromUtf8(nome)}, {"t", tipo}});
    }
    void novaParte(TForm_OutraParte* w, const QString& codigo, const QString& nome)
    {
        // A failed ASSERT here returns from this helper only, and the calling test goes on. The
        // result of the final save click is not checked, because the refusal tests also come
        // through here.
        ASSERT_TRUE(click(w, "BtnInserir"));
        type(w, "DBEdit1", codigo);
        type(w, "DBEdit2", nome);
        click(w, "BtnGravar");
    }
};

TEST_P(OutraParteTest, CpfCnpjChecks)
{
    // The digits of each code through the shared field check and the Keltra
    // check; the Keltra check reads the code as typed.
    struct Caso {
        const char* codigo;
        bool valido;
    };
    const Caso casos[] = {
        {"111.444.777-35", true},      {"529.982.247-25", true},      {"11.222.333/0001-81", true},
        {"11.444.777/0001-61", true},  {"111.444.777-36", false},     {"11.222.333/0001-80", false},
    };
    // For 111.444.777 the weighted sum is 162, remainder 8 by 11, so the first check digit is 3.
    // The second sum is 204, remainder 6, which gives 5. Hence 35 passes and 36 fails.
    for (const Caso& c : casos) {
        const QString digitos = db::soNumeros(QString::fromLatin1(c.codigo));
        // The field check reports a bad code through a prompt, so an empty record list counts as
        // acceptance. Prompts left from the previous code would spoil that test.
        prompts.clear();
        EXPECT_EQ(core::ConfereCPFCNPJCampo(digitos, 0), c.valido) << c.codigo;
        EXPECT_EQ(prompts.records().isEmpty(), c.valido) << c.codigo;
        EXPECT_EQ(folders_quick::erroCodigoKeltra(digitos),
                  c.valido ? QString() : QStringLiteral("Digito Verificador Invalido"))
            << c.codigo;
    }
    // Under Keltra a length other than 11 or 14 is refused before any digit
    // is read, and a letter counts as 0.
    const std::pair<const char*, const char*> keltra[] = {
        {"111444777355", "CPF/CGC Invalido"},     {"111.444.777-3", "CPF/CGC Invalido"},
        {"111.444.777-35", "Digito Verificador Invalido"}, // 14 characters: read as a CNPJ
        {"1A144477718", ""},                      {"1A144477719", "Digito Verificador Invalido"},
        {"ABCDEFGHIJKL", "CPF/CGC Invalido"},
    };
    // In 1A144477718 the A is read as 0. The first nine digits then sum to 153, remainder 10,
    // giving 1, and the second sum is 190, remainder 3, giving 8. The ending 18 is therefore
    // accepted and 19 is not.
    for (const auto& [codigo, erro] : keltra)
        EXPECT_EQ(folders_quick::erroCodigoKeltra(QString::fromLatin1(codigo)), QString::fromLatin1(erro)) << codigo;
}

TEST_P(OutraParteTest, NewPartyIsNormalisedAndSavedWithoutTouchingContact)
{
    parametro("ValidaOutraParte", true);
    TForm_OutraParte* w = tela();
    // The name has lower case, an accent, a double space and a trailing space, so each part of the
    // normalisation shows in the stored value.
    novaParte(w, "11144477735", QStringLiteral("josé  da silva "));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Outra_Parte").toString(), "JOSE DA SILVA");
    EXPECT_EQ(scalar("SELECT E_contato FROM Rirod_Outra_Parte").toInt(), 0);
    EXPECT_EQ(scalar("SELECT Atuante FROM Rirod_Outra_Parte").toInt(), 1);
    // The audit row must carry the normalised name, not the typed one. The insertion has its own
    // row, checked next, so one new party leaves two rows.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'OutraParte' AND Operacao = 'Gravar' "
                     "AND par1 = '11144477735' AND par2 = 'JOSE DA SILVA'")
                  .toInt(),
              1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'OutraParte' AND Operacao = 'Inserir'").toInt(), 1);
    // The list shows the last search (none yet: empty).
    EXPECT_EQ(w->QOutraParte->recordCount(), 0);
}

TEST_P(OutraParteTest, SaveRefusals)
{
    parte("11144477735", "Primeira");
    parte("52998224725", "Segunda");
    TForm_OutraParte* w = tela();
    struct Caso {
        QString codigo, nome, mensagem;
    };
    // The third code has correct check digits, so only the duplicate rule can refuse it. The
    // fourth is not in the table, so only its last digit can be at fault. No parameter or
    // installation is set for this test.
    const Caso casos[] = {
        {"", "Nome", "Favor digitar o código !"},
        {"11444777000161", "", "Favor digitar o descrição !"},
        {"11144477735", "Outra", "Código já está cadastrado para o cliente : Primeira"},
        {"11144477736", "Outra", "Digito Verificador Invalido"},
    };
    for (const Caso& c : casos) {
        prompts.clear();
        novaParte(w, c.codigo, c.nome);
        EXPECT_EQ(prompts.lastText(), c.mensagem) << c.codigo.toStdString();
        EXPECT_TRUE(w->QOutraParte->isEditing());
        // A refused save leaves the record in edit. Cancelling returns the screen to browsing, so
        // the next round can insert again, and discards the refused values.
        click(w, "BtnCancela");
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Outra_Parte").toInt(), 2);

    // A stored party's code changed to another party's code is refused too.
    w->PageControl1->setCurrentIndex(0);
    click(w, "SpeedButton3");
    ASSERT_EQ(w->QOutraParte->recordCount(), 2);
    // The search leaves the first row current, and rows come in code order, so this edits
    // "Primeira". The refusal must then name the other party, "Segunda".
    w->QOutraParte->edit();
    w->QOutraParte->setValue("Codigo", "52998224725");
    prompts.clear();
    click(w, "BtnGravar");
    EXPECT_EQ(prompts.lastText(), "Código já está cadastrado para o cliente : Segunda");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Outra_Parte WHERE Codigo = '52998224725'").toInt(), 1);
}

TEST_P(OutraParteTest, KeltraRefusesAWrongLengthBeforeAnyDigit)
{
    instalacao("Keltra");
    TForm_OutraParte* w = tela();
    // These are 12 digits, a valid CPF with one digit too many. The message must be the one about
    // length, not the one about the check digit.
    novaParte(w, "111444777355", "Doze");
    EXPECT_EQ(prompts.lastText(), "CPF/CGC Invalido");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Outra_Parte").toInt(), 0);
}

TEST_P(OutraParteTest, Searches)
{
    // The rows are inserted out of code order, so the unfiltered case also proves the sorting. The
    // case with "1" in Edit3 expects the party inserted first, so reordering these calls would
    // break it.
    parte("52998224725", "Rupert Souza");
    parte("11144477735", "Robert Lima");
    parte("11222333000181", "Ana d'Ávila");
    TForm_OutraParte* w = tela();
    struct Caso {
        const char* edit1;
        const char* edit2;
        bool fonetica;
        const char* edit3;
        QStringList codigos;
    };
    // The phonetic search for "Robert Lima" also finds "Rupert Souza": both first words give R163,
    // which already fills the four places. "d'avila" shows that case, accent and position in the
    // name do not matter and that a quote is accepted.
    const Caso casos[] = {
        {"", "", false, "", {"11144477735", "11222333000181", "52998224725"}},
        {"111", "", false, "", {"11144477735"}},
        {"", "ROBERT", false, "", {"11144477735"}},
        {"", "d'avila", false, "", {"11222333000181"}},
        {"", "Robert Lima", true, "", {"11144477735", "52998224725"}},
        {"", "", false, "1", {"52998224725"}},
    };
    for (const Caso& c : casos) {
        // All four filters are set in every round, since the same screen is reused and a value
        // left behind would narrow the next search.
        w->Edit1->setText(QString::fromUtf8(c.edit1));
        w->Edit2->setText(QString::fromUtf8(c.edit2));
        w->cbxFonetica->setChecked(c.fonetica);
        w->Edit3->setText(QString::fromUtf8(c.edit3));
        w->SpeedButton3Click();
        QStringList achados;
        for (int i = 0; i < w->QOutraParte->recordCount(); ++i) achados << w->QOutraParte->valueAt(i, "Codigo").toString();
        EXPECT_EQ(achados, c.codigos) << c.edit1 << "|" << c.edit2 << "|" << c.edit3;
        if (!c.codigos.isEmpty()) EXPECT_EQ(w->QOutraParte->row(), 0);
    }
}

TEST_P(OutraParteTest, MarvikRenamesTheTiedCoLitigants)
{
    instalacao("Marvik");
    parte("11144477735", "Nome Antigo");
    const QVariant icod = scalar("SELECT I_Cod FROM Rirod_Outra_Parte");
    // P-1 carries the party's key and P-2 has none. The rename has to follow the key, so P-2 must
    // keep its name.
    db().exec("INSERT INTO Rirod_Litis_NaoCliente (Codigo_Comp, Nome, I_Cod_Outra_Parte) VALUES ('P-1', 'Nome Antigo', :i), "
              "('P-2', 'Outro', NULL)",
              {{"i", icod}});
    TForm_OutraParte* w = tela();
    w->SpeedButton3Click();
    w->QOutraParte->edit();
    type(w, "DBEdit2", "Nome Novo");
    click(w, "BtnGravar");
    EXPECT_EQ(scalar("SELECT Nome FROM Rirod_Litis_NaoCliente WHERE Codigo_Comp = 'P-1'").toString(), "Nome Novo");
    EXPECT_EQ(scalar("SELECT Nome FROM Rirod_Litis_NaoCliente WHERE Codigo_Comp = 'P-2'").toString(), "Outro");
    EXPECT_EQ(w->QOutraParte->value("Descricao").toString(), "Nome Novo");
}

TEST_P(OutraParteTest, DeleteNeedsItsAccessCode)
{
    parte("11144477735", "Uma");
    QStringList pedidos;
    // The callback holds a reference to the local list, so it must be removed before the test
    // ends. It refuses one code and grants the others, so the refusal below comes from D7C7 alone.
    ui_common::setAccessCheck([&](const QString& code, bool) {
        pedidos << code;
        return code != "D7C7";
    });
    TForm_OutraParte* w = tela();
    click(w, "SpeedButton3");
    ASSERT_EQ(w->QOutraParte->recordCount(), 1);
    click(w, "BtnApagar");
    EXPECT_EQ(pedidos, QStringList{"D7C7"});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Outra_Parte").toInt(), 1);
    ui_common::setAccessCheck({});
    // With the access check gone the deletion still asks for confirmation, so the answer has to be
    // queued before the click.
    prompts.answer(ui::Answer::Yes);
    click(w, "BtnApagar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Outra_Parte").toInt(), 0);
    // A count of one also shows that the refused attempt left no audit row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'OutraParte' AND Operacao = 'Apagar'").toInt(), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(OutraParteTest);

class TipoOutraParteTest : public test::ParteTest {};

TEST_P(TipoOutraParteTest, SearchByTickedKindsJoinsThemWithOr)
{
    db().exec("INSERT INTO Rirod_Tipo_OutraParte (Descricao, ParteEnvolvida, NaoCliente, AdvOutraParte) VALUES "
              "('Envolvida', 1, 0, 0), ('Nao cliente', 0, 1, 0), ('Advogado', 0, 0, 1), ('Ambos', 0, 1, 1)");
    auto* w = show(new TFrmTipoOutraParte);
    auto* lista = find<QListWidget>(w, "CheckListBox1");
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
    struct Caso {
        QList<int> marcados;
        QStringList esperados;
    };
    // Items 0, 1 and 2 follow the order of the flag columns in the insert above. Ticking 1 and 2
    // gives three rows; joined with AND only "Ambos" would remain. Nothing ticked means no filter.
    const Caso casos[] = {
        {{}, {"Envolvida", "Nao cliente", "Advogado", "Ambos"}},
        {{1, 2}, {"Nao cliente", "Advogado", "Ambos"}},
        {{0}, {"Envolvida"}},
    };
    for (const Caso& c : casos) {
        for (int i = 0; i < 3; ++i) lista->item(i)->setCheckState(c.marcados.contains(i) ? Qt::Checked : Qt::Unchecked);
        click(w, "btnPesquisar");
        QStringList achados;
        for (int i = 0; i < w->qryTipo->recordCount(); ++i) achados << w->qryTipo->valueAt(i, "Descricao").toString();
        EXPECT_EQ(achados, c.esperados) << achados.join(',').toStdString();
    }
}

TEST_P(TipoOutraParteTest, NewClassificationStoresItsFlagsAndProcuraBindsTheText)
{
    auto* w = show(new TFrmTipoOutraParte);
    click(w, "BtnInserir");
    type(w, "DBEdit2", "LITIS'CONSORCIO");
    click(w, "BtnGravar");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    // No flag is touched on the screen. Comparing with 0 does not match NULL, so this proves that
    // zeros are stored.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Tipo_OutraParte WHERE ParteEnvolvida = 0 AND NaoCliente = 0 "
                     "AND AdvOutraParte = 0")
                  .toInt(),
              1);
    // The text matches inside LITIS'CONSORCIO in another case, and its quote must reach the query
    // as data.
    type(w, "Edit1", "s'c");
    click(w, "SpeedButton1");
    EXPECT_EQ(w->qryTipo->recordCount(), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(TipoOutraParteTest);

} // namespace
