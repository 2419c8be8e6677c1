// The other parties of a folder: the memo text rules, and on the folder
// screen the add and remove buttons, table mode, the sectors that name the
// party by code, the code check and the involved party's clear button.
#include "core/access/accesscodes.h"
#include "core/serviceregistry.h"
#include "folders/parties/telatabelapartes.h"
#include "folders/rules/outraparte.h"
#include "folders/screen/tform_pastas.h"
#include "pastatest.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

using folders::ParteEscolhida;
using folders::TForm_Pastas;

// Checks the text rules for the other parties of a folder first as plain functions, then through
// the folder screen. The plain tests feed memo texts to the add and remove functions and compare
// the whole result. The screen tests open folder F01, press the real buttons and read the dataset,
// the prompts or the table afterwards. A fake picker, installed as a service before the screen is
// built, supplies the party code that a user would choose. Settings are written before the screen
// is opened, since the tests expect a newly opened screen to reflect them.
TEST(OutraParteTexto, Adicionar)
{
    struct Caso {
        const char* memo;
        ParteEscolhida parte;
        const char* esperado;
    };
    // A blank memo counts as empty, so no comma is put in front, and names are trimmed. Eleven
    // digits are written as 111.111.111-11 and fourteen as 22.222.222/0001-99. Kind 10 takes a
    // labelled form in place of the comma, and its double space and trailing spaces are part of
    // the expected text.
    const Caso casos[] = {
        {"", {"Ana Souza", "11111111111", 1}, "Ana Souza 111.111.111-11"},
        {"   ", {" Ana ", "", 1}, "Ana"},
        {"Ana  ", {"  Beta Ltda ", "22222222000199", 1}, "Ana, Beta Ltda 22.222.222/0001-99"},
        {"Ana", {"Beta", "", 1}, "Ana, Beta"},
        {"Ana", {"Caio", "11111111111", 10}, "Ana LITISCONSORTE: Caio  111.111.111-11    "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        EXPECT_EQ(folders::AdicionaOutraParte(QString::fromUtf8(c.memo), c.parte), QString::fromUtf8(c.esperado));
    }
}

TEST(OutraParteTexto, RetirarAEscolhida)
{
    struct Caso {
        const char *memo, *descricao, *codigo, *esperado;
    };
    // The name is matched without regard to case, and the comma beside the removed party goes with
    // it in the first two rows. In the last row Caio carries the same document number as Ana, so
    // the expected text loses it there too, and the double spaces shrink to one.
    const Caso casos[] = {
        {"Ana 111.111.111-11, Bia", "ana", "11111111111", "Bia"},
        {"Bia, Ana 111.111.111-11", "Ana", "11111111111", "Bia"},
        {"ANA SOUZA, Bia", "Ana Souza", "", "Bia"},
        {"Bia, Ana", "Ana", "", "Bia, "},
        {"Bia,  Caio 111.111.111-11,  Ana 111.111.111-11", "Ana", "11111111111", "Bia, Caio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.memo);
        EXPECT_EQ(folders::RetiraOutraParte(QString::fromUtf8(c.memo), QString::fromUtf8(c.descricao),
                                            QString::fromUtf8(c.codigo)),
                  QString::fromUtf8(c.esperado));
    }
}

TEST(OutraParteTexto, RetirarAUltima)
{
    EXPECT_EQ(folders::RetiraUltimaOutraParte("Ana, Bia, Caio"), QString("Ana, Bia"));
    EXPECT_EQ(folders::RetiraUltimaOutraParte("Ana, Bia"), QString("Ana"));
    // With no comma there is no earlier party to keep, and the result is an empty optional rather
    // than an empty text. On the screen this is the case in which the button empties the memo.
    EXPECT_FALSE(folders::RetiraUltimaOutraParte("Ana").has_value());
}

TEST(OutraParteTexto, SetorCodificado)
{
    struct Caso {
        const char *setor, *lista;
        bool codificado;
    };
    // The list is read as whole entries ended by semicolons, so 0 must not match inside 01. An
    // asterisk admits every sector and an empty list none.
    const Caso casos[] = {{"01", "01;02;", true}, {"02", "01;02;", true}, {"03", "01;02;", false},
                          {"0", "01;", false},   {"03", "*", true},       {"01", "", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.setor) + " / " + c.lista);
        EXPECT_EQ(folders::SetorOutraParteCodificado(c.setor, c.lista), c.codificado);
    }
}

// Gives the same code at each request until the test changes it, and logs the operation asked for.
// An empty code stands for a cancelled picker.
class SeletorOutraParte : public ui_common::Seletores {
public:
    QString codigo;
    QStringList pedidos;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao;
        return codigo;
    }
};

class OutraParteTelaTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // A skip or fatal failure in the base SetUp does not stop this one, so it has to leave by
        // itself before it touches the database.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte) VALUES "
                  "('11111111111', 'Ana Souza', 1), ('22222222000199', 'Beta Ltda', 1)");
        // The sector 01 matters: the tests on SetorOutraParte compare their lists with it.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status, StatusPrc) "
                  "VALUES ('F01', 'F01', '1', 'CLI', '01', 'Pasta', 'Ativa', 'Ativo')");
        seletor = std::make_shared<SeletorOutraParte>();
        core::installService<ui_common::Seletores>(seletor);
    }
    void TearDown() override
    {
        // TearDown also runs after a SetUp that was skipped, so these calls must do no harm when
        // nothing was installed.
        core::installService<ui_common::Seletores>(nullptr);
        // The registered factory refers to a list local to the test body, which is gone by now;
        // left registered, it could be called with a dangling reference.
        ui_common::unregisterScreen("TfrmOutraParte_Pasta");
        PastaTest::TearDown();
    }
    // The screen on the folder tab, with folder F01 found (or none).
    TForm_Pastas* tela(bool abre = true)
    {
        auto* t = show(new TForm_Pastas);
        if (abre) t->abreext("F01");
        else t->inicia();
        t->ExibeAba("Pastas");
        return t;
    }
    // Hidden within the other-party panel (whichever tab is showing).
    static bool oculto(QWidget* t, const char* nome)
    {
        return !t->findChild<QWidget*>(nome)->isVisibleTo(t->findChild<QWidget*>("pnlOutraParte"));
    }
    // Reads the dataset field and not the text box, so the tests see what would be saved.
    QString memo(TForm_Pastas* t) { return t->pastas().value("OutraParte").toString(); }

    std::shared_ptr<SeletorOutraParte> seletor;
};

TEST_P(OutraParteTelaTest, TextoAdicionaERetiraPelosBotoes)
{
    TForm_Pastas* t = tela();
    ASSERT_EQ(t->pastaAtual(), "F01");
    // Browsing: the click box and the picker list are hidden.
    EXPECT_TRUE(oculto(t, "Cb_OutraParte"));
    t->pastas().edit();
    EXPECT_FALSE(oculto(t, "Cb_OutraParte"));
    struct Passo {
        const char* botao;
        const char* resposta;
        const char* memo;
    };
    // The steps build on each other: each expected memo starts from the one before. After the
    // fourth click Beta is still the chosen party and occurs twice, so the first removal takes
    // both copies. The second finds no choice left.
    const Passo passos[] = {
        {"SB_AddOutraParte", "11111111111", "Ana Souza 111.111.111-11"},
        {"SB_AddOutraParte", "22222222000199", "Ana Souza 111.111.111-11, Beta Ltda 22.222.222/0001-99"},
        // Cancelling the picker adds nothing.
        {"SB_AddOutraParte", "", "Ana Souza 111.111.111-11, Beta Ltda 22.222.222/0001-99"},
        {"SB_AddOutraParte", "22222222000199",
         "Ana Souza 111.111.111-11, Beta Ltda 22.222.222/0001-99, Beta Ltda 22.222.222/0001-99"},
        // The chosen party goes wherever it occurs; the choice is emptied.
        {"SB_LimpaOutraParte", "", "Ana Souza 111.111.111-11"},
        // Nothing chosen and no ",": the memo is emptied.
        {"SB_LimpaOutraParte", "", ""},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(std::string(p.botao) + " " + p.resposta);
        seletor->codigo = QString::fromLatin1(p.resposta);
        ASSERT_TRUE(click(t, p.botao));
        EXPECT_EQ(memo(t), QString::fromUtf8(p.memo));
    }
    // Emptying the memo stores null, not an empty text.
    EXPECT_TRUE(t->pastas().value("OutraParte").isNull());
    // Four add clicks make four requests, the cancelled one included; the removals ask the picker
    // nothing.
    EXPECT_EQ(seletor->pedidos, QStringList(4, "IniciaOutraParte"));
    EXPECT_TRUE(prompts.records().isEmpty());
    t->pastas().cancel();
}

TEST_P(OutraParteTelaTest, ModoTabelaOcultaOsBotoesEEditarPedeAPasta)
{
    parametro("UsaTabelaOutraParte", true);
    struct TabelaFalsa : QDialog, folders::TelaTabelaPartes {
        // The zero timer rejects the dialog as soon as the event loop runs, so a modal run ends
        // without a user.
        explicit TabelaFalsa(QStringList& e) : entradas(e) { QTimer::singleShot(0, this, &QDialog::reject); }
        void prepara(const QString& pasta) override { entradas << "prepara(" + pasta + ")"; }
        // A reference to the list of the test body, so the calls can still be read once the dialog
        // is gone.
        QStringList& entradas;
    };
    QStringList entradas;
    ui_common::registerScreen("TfrmOutraParte_Pasta", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new TabelaFalsa(entradas);
    });
    struct Caso {
        bool comPasta;
        QStringList entradas;
    };
    // Without a folder the button can be clicked, but the table must not be prepared; with F01 it
    // receives that key.
    for (const Caso& c : {Caso{false, {}}, Caso{true, {"prepara(F01)"}}}) {
        SCOPED_TRACE(c.comPasta);
        entradas.clear();
        TForm_Pastas* t = tela(c.comPasta);
        // An empty dataset has no row to edit, so edit mode is entered only when a folder was
        // found.
        t->pastas().isEmpty() ? void() : t->pastas().edit();
        for (const char* n : {"SB_AddOutraParte", "SB_LimpaOutraParte", "Cb_OutraParte", "DBLookupComboBox25"})
            EXPECT_TRUE(oculto(t, n)) << n;
        EXPECT_FALSE(oculto(t, "btnEditarOutraParte"));
        EXPECT_TRUE(find<QPlainTextEdit>(t, "memOutraParte")->isReadOnly());
        if (t->pastas().isEditing()) t->pastas().cancel();
        ASSERT_TRUE(click(t, "btnEditarOutraParte"));
        EXPECT_EQ(entradas, c.entradas);
    }
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(OutraParteTelaTest, SetoresQueNomeiamAPartePorCodigo)
{
    struct Caso {
        int obrigatoria;
        const char* setores;
        bool codificado;
    };
    // F01 belongs to sector 01, so both the asterisk and 01; name it, while 02; does not. With
    // OutraParte_Obrig at 0 even the asterisk has no effect.
    const Caso casos[] = {{1, "*", true}, {1, "01;", true}, {1, "02;", false}, {0, "*", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.setores);
        ajuste("OutraParte_Obrig", c.obrigatoria);
        ajuste("SetorOutraParte", QString::fromLatin1(c.setores));
        TForm_Pastas* t = tela();
        EXPECT_EQ(!oculto(t, "DBEdit42"), c.codificado);
        // The code box and the free memo exclude each other: where the party is named by code, the
        // memo is disabled.
        EXPECT_EQ(find<QPlainTextEdit>(t, "memOutraParte")->isEnabled(), !c.codificado);
    }
}

TEST_P(OutraParteTelaTest, CodigoDaOutraParteConferidoNoCadastro)
{
    ajuste("OutraParte_Obrig", 1);
    ajuste("SetorCusto", 1);
    ajuste("SetorOutraParte", "*");
    TForm_Pastas* t = tela();
    t->pastas().edit();
    struct Caso {
        const char* codigo;
        bool aceito;
    };
    // The first code was registered in SetUp; 999 was not, and must give one message that names
    // it.
    for (const Caso& c : {Caso{"22222222000199", true}, Caso{"999", false}}) {
        SCOPED_TRACE(c.codigo);
        prompts.clear();
        t->pastas().setValue("OutraParte_Tab", c.codigo);
        EXPECT_EQ(t->ValidaOutraParteTab(), c.aceito);
        if (c.aceito) {
            EXPECT_TRUE(prompts.records().isEmpty());
        } else {
            ASSERT_EQ(prompts.records().size(), 1);
            EXPECT_EQ(prompts.records().first().text, QString::fromUtf8("Código: 999 não cadastrado."));
        }
    }
    // The picker button writes the chosen code.
    seletor->codigo = "11111111111";
    ASSERT_TRUE(click(t, "SpeedButton21"));
    EXPECT_EQ(t->pastas().value("OutraParte_Tab").toString(), "11111111111");
    // Replaces the valid code just picked, so that the save has something to refuse.
    t->pastas().setValue("OutraParte_Tab", "999");
    // The save check refuses the unknown code the same way.
    prompts.clear();
    EXPECT_FALSE(t->pastas().Gravar());
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records().last().text, QString::fromUtf8("Código: 999 não cadastrado."));
    t->pastas().cancel();
}

TEST_P(OutraParteTelaTest, CadastroDaOutraParteExigeOAcesso)
{
    ajuste("OutraParte_Obrig", 1);
    ajuste("SetorOutraParte", "01;");
    int aberturas = 0;
    ui_common::registerScreen("TForm_OutraParte", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        // Counts the request and opens nothing, which is enough to tell whether access let it
        // through.
        ++aberturas;
        return nullptr;
    });
    for (bool acesso : {false, true}) {
        SCOPED_TRACE(acesso);
        // Only the registry's access changes (the viewer mode stays off).
        ui_common::setAccessCheck([&](const QString& codigo, bool) {
            // PastaStatus follows the loop, PastaVisitante is refused, and the other codes are
            // granted.
            return codigo == core::access::PastaStatus ? acesso : codigo != core::access::PastaVisitante;
        });
        TForm_Pastas* t = tela();
        ASSERT_TRUE(click(t, "SpbIncluiOutraParte"));
        // The counter runs over both turns: still 0 after the refused click, then 1 after the
        // granted one.
        EXPECT_EQ(aberturas, acesso ? 1 : 0);
        EXPECT_FALSE(t->pastas().isEditing());
    }
    // The factory refers to the local counter, so it must be gone before the body ends.
    ui_common::unregisterScreen("TForm_OutraParte");
}

TEST_P(OutraParteTelaTest, LinhaDeStatusSoNosPerfisQueAUsam)
{
    db().exec("INSERT INTO Rirod_TipoDema (Codigo, Descricao, oposto) VALUES ('AUTOR', 'Autor', 'RÉU')");
    db().exec("UPDATE Rirod_Pastas SET TipoDemanda = 'AUTOR', OutraParte = 'Ana' WHERE Codigo_Comp = 'F01'");
    for (const char* perfil : {"", "Tobrin"}) {
        SCOPED_TRACE(perfil);
        instalacao(perfil);
        TForm_Pastas* t = tela();
        const bool usa = *perfil != '\0';
        EXPECT_EQ(oculto(t, "btnAdicionaStatusOutraParte"), !usa);
        if (!usa) continue;
        ASSERT_TRUE(click(t, "btnAdicionaStatusOutraParte"));
        EXPECT_TRUE(t->pastas().isEditing());
        // The folder's side is AUTOR, and the line added to the memo is the opposite given in the
        // oposto column, RÉU.
        EXPECT_EQ(memo(t), QString::fromUtf8("Ana\nRÉU"));
        t->pastas().cancel();
    }
}

TEST_P(OutraParteTelaTest, LimparAParteEnvolvidaGravaAPasta)
{
    db().exec("UPDATE Rirod_Pastas SET Cod_ParteEnvolvida = '11111111111' WHERE Codigo_Comp = 'F01'");
    for (bool usa : {false, true}) {
        SCOPED_TRACE(usa);
        // The parameter is written only on the second turn, so the first shows the state without
        // it.
        if (usa) parametro("ParteEnvolvidaContraria", true);
        TForm_Pastas* t = tela();
        for (const char* n : {"DBL_ParteEnvolvida", "Spb_LimpaParteEnvolvida", "Edt_ParteContraria"})
            EXPECT_EQ(oculto(t, n), !usa) << n;
        if (!usa) continue;
        ASSERT_TRUE(click(t, "Spb_LimpaParteEnvolvida"));
        EXPECT_FALSE(t->pastas().isEditing());
        // Read from the table and not from the dataset, which proves that the button saved the
        // change.
        EXPECT_TRUE(scalar("SELECT Cod_ParteEnvolvida FROM Rirod_Pastas WHERE Codigo_Comp = 'F01'").isNull());
    }
}

LAVRIX_INSTANTIATE_DB_TEST(OutraParteTelaTest);

} // namespace
} // namespace lavrix::test
