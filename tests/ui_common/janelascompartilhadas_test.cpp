// The shared windows of the data module: the document store window, the
// project timers, files and addresses through the safe opener and the
// court consultation page.
#include "core/session.h"
#include "shell/onmodal.h"
#include "support/screentest.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::ui_common;

namespace {
using ::lavrix::text::s;
// The prompt expected when a window has no registered screen. Prompts are compared as whole lists,
// so the text must match exactly.
const QString kIndisponivel = s("Esta função não está disponível nesta versão do Lavrix.");

// Stands for the document store window: a few of its buttons and tabs, and
// what its openers asked.
class GedDeTeste : public QWidget, public TelaGed {
public:
    // Captions are the keys here: the tests find buttons and tabs by their exact text, "&"
    // included. The e-mail button starts hidden explicitly, so it stays hidden when its parent is
    // shown and a later isVisible() proves that the opener revealed it.
    GedDeTeste()
    {
        auto* l = new QVBoxLayout(this);
        for (const char* legenda : {"&OK", "&Inserir", "Criar Doc.", "&Procurar"}) l->addWidget(new QPushButton(s(legenda)));
        l->addWidget(new QCheckBox(s("Grava Título .doc")));
        auto* email = new QPushButton(s("Enviar e-mail"));
        email->setVisible(false);
        l->addWidget(email);
        abas = new QTabWidget;
        for (const char* legenda : {"Pesquisa", "Dados", "Envio"}) abas->addTab(new QWidget, s(legenda));
        l->addWidget(abas);
    }
    void defineConsulta(bool c) override { passos << s("consulta %1").arg(int(c)); }
    // Both texts go in with one arg() call, so a "%" inside the first is not filled by the second.
    // Two empty texts and 0 give "copia", three spaces and "0", which the link copy test compares
    // literally.
    void defineCopiaLink(const QString& t, const QString& c, int id) override { passos << s("copia %1 %2 %3").arg(t, c).arg(id); }
    void IniciaExt(const QString& t, const QString& c, int lig, int dono) override
    {
        passos << s("inicia %1 %2 %3 %4").arg(t, c).arg(lig).arg(dono);
    }
    void btNovodocClick() override { passos << s("novo doc"); }
    // Searches QAbstractButton so that the check box is found along with the push buttons. No
    // match gives nullptr, which the link copy test uses to see that a caption has changed;
    // callers that dereference the result need a caption that exists.
    QAbstractButton* botao(const char* legenda) const
    {
        for (QAbstractButton* b : findChildren<QAbstractButton*>())
            if (b->text() == s(legenda)) return b;
        return nullptr;
    }
    // Reads the tab's own visibility flag, so the current tab does not matter. A caption with no
    // tab also gives false.
    bool abaVisivel(const char* legenda) const
    {
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == s(legenda)) return abas->isTabVisible(i);
        return false;
    }
    QTabWidget* abas;
    QStringList passos;
};

// Fixture for the shared windows: targets sent to the opener end up in abertos instead of being
// launched, and criadas counts how often the document window's factory ran.
class JanelasCompartilhadas : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // Returning true reports the target as opened. The lambda holds this fixture, so TearDown
        // has to remove it before the fixture is destroyed.
        setAbreArquivoHook([this](const QString& alvo) {
            abertos << alvo;
            return true;
        });
    }
    void TearDown() override
    {
        setAbreArquivoHook(nullptr);
        // The document window is reused between calls, so one left over would be found by the next
        // test with its old passos. Deleting a null pointer is harmless when the test opened none.
        delete janelaGed();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith(s("Projeto "))) delete w;
        // Registrations are not held by the fixture. The tests that begin with no screen
        // registered would fail if an earlier one left its factory behind.
        for (const char* n : {"TFrm_gedmain", "TFrm_projftBase"}) unregisterScreen(s(n));
        ScreenTest::TearDown();
    }
    void registraGed()
    {
        registerScreen(s("TFrm_gedmain"), [this](QWidget*, const ScreenRequest&) -> QWidget* {
            ++criadas;
            return new GedDeTeste;
        });
    }
    void registraTimer()
    {
        // A small timer window with the object names its opener looks for. Label1 is filled only
        // by a click on BtAtualizar, from what Label2 holds at that moment, so a title "Projeto FT
        // - Projeto A" shows that the name was written first and the button clicked after it.
        registerScreen(s("TFrm_projftBase"), [](QWidget*, const ScreenRequest&) -> QWidget* {
            auto* w = new QWidget;
            auto* l = new QVBoxLayout(w);
            auto* tipo = new QLabel(s("Tipo Serviço"));
            tipo->setObjectName(s("Label2"));
            auto* titulo = new QLabel;
            titulo->setObjectName(s("Label1"));
            auto* b = new QPushButton(s("Atualizar"));
            b->setObjectName(s("BtAtualizar"));
            QObject::connect(b, &QPushButton::clicked, w, [=] { titulo->setText(s("Projeto FT - ") + tipo->text()); });
            for (QWidget* c : QList<QWidget*>{tipo, titulo, b}) l->addWidget(c);
            return w;
        });
    }
    QWidget* timer(const QString& nome)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nome) return w;
        return nullptr;
    }
    // Counts the matches where timer() stops at the first, so a duplicate window shows as 2 and a
    // closed one as 0.
    int timers(const QString& nome)
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += w->objectName() == nome;
        return n;
    }
    QStringList abertos;
    int criadas = 0;
};

} // namespace

TEST_P(JanelasCompartilhadas, AbreGEDReusesTheOneWindow)
{
    EXPECT_FALSE(AbreGED(s("Pastas"), s("P1")));
    EXPECT_EQ(prompts.texts(), QStringList{kIndisponivel});
    prompts.clear();
    registraGed();
    // The last argument is what arrives as "consulta 1"; the second call leaves it out and must
    // reset the reused window to "consulta 0".
    ASSERT_TRUE(AbreGED(s("Pastas"), s("P1"), 0, 0, false, true));
    auto* ged = dynamic_cast<GedDeTeste*>(janelaGed());
    ASSERT_TRUE(ged);
    EXPECT_TRUE(ged->isVisible());
    ASSERT_TRUE(AbreGED(s("CPR"), s("77"), 3, 9));
    EXPECT_EQ(criadas, 1);
    EXPECT_EQ(janelaGed(), ged);
    EXPECT_EQ(ged->passos.filter(s("inicia")), (QStringList{s("inicia Pastas P1 0 0"), s("inicia CPR 77 3 9")}));
    EXPECT_EQ(ged->passos.filter(s("consulta")), (QStringList{s("consulta 1"), s("consulta 0")}));
    EXPECT_TRUE(ged->botao("&Inserir")->isEnabled());
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(JanelasCompartilhadas, LockedWindowDisablesTheCommandsAndHidesTheTabs)
{
    registraGed();
    // The window is locked by the last argument. "&Procurar" and the "Dados" tab stay usable, so a
    // locked window can still be searched and read.
    ASSERT_TRUE(AbreGEDPeca(s("Pastas"), s("P1"), 0, 0, true));
    auto* ged = dynamic_cast<GedDeTeste*>(janelaGed());
    ASSERT_TRUE(ged);
    for (const char* b : {"&OK", "&Inserir", "Criar Doc.", "Grava Título .doc"}) EXPECT_FALSE(ged->botao(b)->isEnabled()) << b;
    EXPECT_TRUE(ged->botao("&Procurar")->isEnabled());
    EXPECT_TRUE(ged->botao("Enviar e-mail")->isVisible());
    EXPECT_FALSE(ged->abaVisivel("Pesquisa"));
    EXPECT_FALSE(ged->abaVisivel("Envio"));
    EXPECT_TRUE(ged->abaVisivel("Dados"));
    // The template command still runs for the caller that asked for it.
    EXPECT_EQ(ged->passos.last(), s("novo doc"));
}

TEST_P(JanelasCompartilhadas, LinkCopyModeRenamesOK)
{
    registraGed();
    ASSERT_TRUE(CopiaLinkGED(s("Pastas"), s("P1"), 0, 0, s("CPR"), s("77"), 15));
    auto* ged = dynamic_cast<GedDeTeste*>(janelaGed());
    ASSERT_TRUE(ged);
    EXPECT_TRUE(ged->passos.contains(s("copia CPR 77 15")));
    EXPECT_TRUE(ged->botao("&Salvar"));
    EXPECT_FALSE(ged->botao("&OK"));
    // Opened normally afterwards, the window leaves the copy mode.
    ASSERT_TRUE(AbreGED(s("Pastas"), s("P2")));
    // A normal opening passes empty texts and id 0 to defineCopiaLink, which is how the reused
    // window is told to drop the earlier target.
    EXPECT_EQ(ged->passos.filter(s("copia")).last(), s("copia   0"));
    EXPECT_TRUE(ged->botao("&OK"));
}

TEST_P(JanelasCompartilhadas, ProjectTimers)
{
    EXPECT_FALSE(AbreProjetoFT(s("Projeto A")));
    prompts.clear();
    registraTimer();
    ASSERT_TRUE(AbreProjetoFT(s("Projeto A")));
    QWidget* a = timer(s("Projeto A"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->windowTitle(), s("Projeto A"));
    EXPECT_EQ(a->findChild<QLabel*>(s("Label1"))->text(), s("Projeto FT - Projeto A"));
    // Asking again for an open name still returns true, but warns and adds no second window.
    EXPECT_TRUE(AbreProjetoFT(s("Projeto A"), false, true));
    EXPECT_EQ(timers(s("Projeto A")), 1);
    EXPECT_EQ(prompts.texts(), QStringList{s("Um projeto de Ficha Tempo com o nome Projeto Ajá existe")});

    // Stored for the logged user, then reopened at the next start.
    core::session().userCode = s("ana");
    // With the last argument true the project is stored under the session's user with FTP_RegP =
    // 1; the empty texts are there to check that FTP_Unidade becomes NULL and not an empty string.
    Insere_abreProjetoFT(s("Projeto B"), s("P-1"), QString(), QString(), QString(), s("C1"), true);
    // Each row fails one condition for reopening: C belongs to ana but has FTP_RegP 0, D has 1 but
    // belongs to beto. Only B meets both.
    db().exec(s("INSERT INTO Rirod_Ftprojetos (FTp_user, FTP_form, FTP_RegP) VALUES ('ana', 'Projeto C', 0), "
                "('beto', 'Projeto D', 1)"));
    EXPECT_EQ(scalar(s("SELECT FTP_Pasta FROM Rirod_Ftprojetos WHERE FTP_form = 'Projeto B' AND FTp_user = 'ana' AND FTP_RegP = 1"))
                  .toString(),
              s("P-1"));
    EXPECT_TRUE(scalar(s("SELECT FTP_Unidade FROM Rirod_Ftprojetos WHERE FTP_form = 'Projeto B'")).isNull());
    // With false the other arguments are unused and the stored projects are reopened. Project A,
    // open earlier in this test, must be gone by now.
    Insere_abreProjetoFT({}, {}, {}, {}, {}, {}, false);
    EXPECT_EQ(timers(s("Projeto A")), 0);
    EXPECT_EQ(timers(s("Projeto B")), 1);
    EXPECT_EQ(timers(s("Projeto C")), 0);
    EXPECT_EQ(timers(s("Projeto D")), 0);
    // The session outlives the fixture's own members, so the user set here is cleared before the
    // next test.
    core::session().clear();
}

TEST_P(JanelasCompartilhadas, WithoutTheTimerWindowTheStartSkipsSilently)
{
    core::session().userCode = s("ana");
    db().exec(s("INSERT INTO Rirod_Ftprojetos (FTp_user, FTP_form, FTP_RegP) VALUES ('ana', 'Projeto A', 1)"));
    Insere_abreProjetoFT({}, {}, {}, {}, {}, {}, false);
    EXPECT_TRUE(prompts.records().isEmpty());
    core::session().clear();
}

TEST_P(JanelasCompartilhadas, ExecutaArquivoTellsWhyNothingOpened)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QFile doc(tmp.filePath(s("ata.txt")));
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.write("ata");
    doc.close();
    // This file exists, so its refusal comes from the kind of file and not from a missing path.
    // The opener hook must not be reached for it.
    QFile lancador(tmp.filePath(s("abre.desktop")));
    ASSERT_TRUE(lancador.open(QIODevice::WriteOnly));
    lancador.write("[Desktop Entry]\nExec=rm -rf /\n");
    lancador.close();
    struct Caso {
        QString alvo;
        QString aviso;
    } casos[] = {
        {tmp.filePath(s("ata.txt")), {}},
        {tmp.filePath(s("falta.txt")), s("Arquivo não encontrado")},
        {tmp.filePath(s("nada/falta.txt")), s("Caminho não encontrado")},
        {tmp.filePath(s("abre.desktop")), s("Acesso negado")},
    };
    // An empty aviso means success: no prompt and one opened target. Any other row expects exactly
    // its one prompt and nothing opened.
    for (const Caso& c : casos) {
        prompts.clear();
        abertos.clear();
        ExecutaArquivo(c.alvo);
        EXPECT_EQ(prompts.texts(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso}) << c.alvo.toStdString();
        EXPECT_EQ(abertos.size(), c.aviso.isEmpty() ? 1 : 0);
    }
    prompts.clear();
    // Replaces the fixture's hook to make the opening itself fail: the file passes the earlier
    // checks, so only the final message can appear.
    setAbreArquivoHook([](const QString&) { return false; });
    ExecutaArquivo(tmp.filePath(s("ata.txt")));
    EXPECT_EQ(prompts.texts(), QStringList{s("Não existe um programa capaz de abrir este arquivo, ou você não tem acesso a ele.")});
}

TEST_P(JanelasCompartilhadas, CourtConsultationAddress)
{
    db().exec(s("INSERT INTO Rirod_Instancia (Codigo, nivel) VALUES ('1A', 1), ('2A', 2), ('3A', 3)"));
    // In the address %P is the whole number, %C its first four characters and %N up to eight after
    // them: 12345678901234 gives 1234 and 56789012. A tjsp_carac of 1 keeps special characters, 0
    // removes them.
    db().exec(s("UPDATE Rirod_Default_ SET tjsp_inst1 = 'https://tj.exemplo/c?p=%P&f=%C&n=%N', tjsp_carac1 = 1, "
                "tjsp_inst2 = 'https://tj2.exemplo/%P', tjsp_carac2 = 0"));
    AbreConsultaTribunal(s("12345678901234"), s("SP"), s("1A"), 0);
    EXPECT_EQ(abertos, QStringList{s("https://tj.exemplo/c?p=12345678901234&f=1234&n=56789012")});
    EXPECT_TRUE(prompts.records().isEmpty());
    // Typed characters cannot change the address.
    abertos.clear();
    // The number is cut before it is encoded: "12&x" is four characters and becomes "12%26x",
    // leaving "=1/2" for %N.
    AbreConsultaTribunal(s("12&x=1/2"), s("SP"), s("1A"), 0);
    EXPECT_EQ(abertos, QStringList{s("https://tj.exemplo/c?p=12%26x%3D1%2F2&f=12%26x&n=%3D1%2F2")});
    // Second instance, by level when the code is unknown; special characters removed.
    abertos.clear();
    AbreConsultaTribunal(s("0001234-56.2024"), s("sp"), s("XX"), 2);
    EXPECT_EQ(abertos, QStringList{s("https://tj2.exemplo/0001234562024")});
    struct Recusa {
        const char* uf;
        const char* instancia;
        int nivel;
        const char* texto;
    } recusas[] = {{"BA", "1A", 1, "Somente os tribunais de MG, SP e RJ estão disponíveis."},
                   {"SP", "3A", 0, "Somente 1ª e 2ª instâncias estão disponíveis."},
                   {"SP", "XX", 3, "Somente 1ª e 2ª instâncias estão disponíveis."}};
    for (const Recusa& r : recusas) {
        prompts.clear();
        abertos.clear();
        AbreConsultaTribunal(s("123"), s(r.uf), s(r.instancia), r.nivel);
        EXPECT_EQ(prompts.texts(), QStringList{s(r.texto)}) << r.uf << r.nivel;
        EXPECT_TRUE(abertos.isEmpty());
    }
}

TEST_P(JanelasCompartilhadas, DepositSlipGetsTheValuesUnchanged)
{
    ImprimeBoletaBancaria(s("a"), s("b"), s("c"), Currency(), Currency(), Currency());
    EXPECT_EQ(prompts.texts(), QStringList{kIndisponivel});
    prompts.clear();
    // Both a dialog and the interface that receives the values, which it keeps as text so they can
    // be compared after the dialog is gone.
    struct Boleta : QDialog, TelaBoletaBancaria {
        void inicia(const QString& t1, const QString& t2, const QString& t3, const Currency& v1, const Currency& v2,
                    const Currency& v3) override
        {
            recebido = QStringList{t1, t2, t3, v1.toString(), v2.toString(), v3.toString()};
        }
        QStringList recebido;
    };
    registerScreen(s("TForm_BoletaB"), [](QWidget*, const ScreenRequest&) -> QWidget* { return new Boleta; });
    QStringList recebido;
    // Set up before the call because the slip runs as a modal dialog: the handler copies what was
    // received and accepts, which lets ImprimeBoletaBancaria return.
    test::OnModal<QDialog> tela([&](QDialog* d) {
        recebido = dynamic_cast<Boleta*>(d)->recebido;
        d->accept();
    });
    ImprimeBoletaBancaria(s("Corpo"), s("Linha 2"), s("Linha 3"), Currency::fromDouble(1.5), Currency::fromDouble(2),
                          Currency::fromDouble(1234.56));
    // TearDown does not cover this screen, so it is unregistered here.
    unregisterScreen(s("TForm_BoletaB"));
    EXPECT_EQ(recebido, (QStringList{s("Corpo"), s("Linha 2"), s("Linha 3"), Currency::fromDouble(1.5).toString(),
                                     Currency::fromDouble(2).toString(), Currency::fromDouble(1234.56).toString()}));
    EXPECT_TRUE(prompts.records().isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(JanelasCompartilhadas);
