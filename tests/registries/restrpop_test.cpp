// The client restriction pop-up as a client pick opens it: which notes a
// taxpayer number and a user's areas bring, who may deactivate one, and the
// remark asked in the observation dialog (cancelled or typed).
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "registries/screens/tform_restrpop.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"
#include "ui_common/tform_obsger.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <functional>

using namespace lavrix;
using registries::TForm_RestrPOP;
using ui::Answer;

namespace {

// Runs the handler on the modal window of type W as soon as it is open.
template <class W>
void quandoAberto(QTimer& t, std::function<void(W*)> f)
{
    // The timer has no delay but fires only once an event loop runs, and the next loop is normally
    // the one of the modal window about to open. So this is called before the blocking call, and
    // the caller keeps the timer alive until then. If the active modal window is not a W, f is
    // skipped and nothing tries again.
    t.setSingleShot(true);
    QObject::connect(&t, &QTimer::timeout, [f] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) f(w);
    });
    t.start(0);
}

// Drives the pop-up through the core entry point that a client pick uses, with m_popup registered
// as its implementation.
class RestrPopTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it is
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        core::datamGer().Fecha();
        core::session().userCode = QStringLiteral("ana");
        core::setClientRestrictionPopup(&m_popup);
        ui_common::registerUiCommonScreens();
    }
    void TearDown() override
    {
        // The registered pointer leads to a member of this fixture, which dies with the test, so
        // it is withdrawn first.
        core::setClientRestrictionPopup(nullptr);
        ui_common::unregisterScreen(QStringLiteral("TForm_ObsGer"));
        core::session().clear();
        ScreenTest::TearDown();
    }
    // The author is 'ana' whatever the session user, and the text is 'texto'; the permission and
    // remark checks rely on both.
    void nota(int numero, const char* cpf, const char* restricao, const char* status, const char* desativar = "T",
              int valida = 1)
    {
        db().exec("INSERT INTO Rirod_Restric (Numero, CPF, Usuario, Restricao, Status, Valida, TExto, Desativar) "
                  "VALUES (:n, :c, 'ana', :r, :s, :v, 'texto', :d)",
                  {{"n", numero}, {"c", cpf}, {"r", restricao}, {"s", status}, {"v", valida}, {"d", desativar}});
    }
    // The numbers the pop-up lists for the code with the user's access
    // (nullopt: never shown); `durante` acts on the open window.
    std::optional<QList<int>> mostra(const QString& codigo, const QString& acesso,
                                     std::function<void(TForm_RestrPOP*)> durante = {})
    {
        core::session().access = acesso;
        // Filled only by the handler. When the window does not open, the timer is still pending at
        // return, dies with this call and cannot act on a later window, and the result stays
        // nullopt.
        std::optional<QList<int>> vistos;
        QTimer t;
        quandoAberto<TForm_RestrPOP>(t, [&](TForm_RestrPOP* w) {
            vistos = numeros(w);
            if (durante) durante(w);
            // Ends the modal loop; without it MostraRestricaoCliente would not return. The numbers
            // were read before `durante` ran, so the result is the list as first shown.
            w->reject();
        });
        core::MostraRestricaoCliente(codigo);
        return vistos;
    }
    static QList<int> numeros(TForm_RestrPOP* w)
    {
        QList<int> r;
        for (int i = 0; i < w->qryRestric->recordCount(); ++i) r << w->qryRestric->valueAt(i, "Numero").toInt();
        return r;
    }
    registries::PopupRestricaoCliente m_popup;
};

TEST_P(RestrPopTest, NotesByTaxpayerNumberAndAreas)
{
    // Note 1 carries the 8-digit root of the 14-digit number and is found through it. Note 6
    // carries the first 8 digits of the 11-digit number 11144477735 and must stay out. Note 5
    // matches in full but has Valida 0.
    nota(1, "11222333", "R", "");
    nota(2, "11222333000181", "I", "D3");
    nota(3, "11222333000181", "I", "P1");
    nota(4, "11144477735", "B", "");
    nota(5, "11222333000181", "B", "", "T", 0);
    nota(6, "11144477", "R", "");
    struct Caso {
        const char* codigo;
        const char* acesso;
        std::optional<QList<int>> esperado;
    };
    const Caso casos[] = {
        {"11222333000181", "D1", QList<int>{1, 2}}, // information "D3" to any "D" level
        {"11222333000181", "P5M2", QList<int>{1, 3}},
        {"11222333000181", "", QList<int>{1}},       // no areas: restrictions and blocks only
        {"11144477735", "D8", QList<int>{4}},         // a CPF: no root of 8 digits
        {"99999999999", "D8", std::nullopt},          // nothing: never shown
    };
    for (const Caso& c : casos)
        EXPECT_EQ(mostra(QString::fromLatin1(c.codigo), QString::fromLatin1(c.acesso)), c.esperado)
            << c.codigo << " " << c.acesso;
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(RestrPopTest, WhoMayDeactivate)
{
    // Since 'ana' wrote the notes, "T" lets bia act, "U" only the author, and an empty value not
    // even ana. "A" looks at the area in Status: for "D3", D5 is enough, while D2P8 fails because
    // D2 is too low and P8 is another area.
    struct Caso {
        const char* desativar;
        const char* status;
        const char* usuario;
        const char* acesso;
        bool pode;
    };
    const Caso casos[] = {
        {"T", "", "bia", "", true},   {"U", "", "ana", "", true},   {"U", "", "bia", "R8", false},
        {"A", "D3", "bia", "D5", true}, {"A", "D3", "bia", "D2P8", false}, {"", "", "ana", "R8D8", false},
    };
    int numero = 0;
    for (const Caso& c : casos) {
        ++numero;
        nota(numero, "11144477735", "R", c.status, c.desativar);
        core::session().userCode = QString::fromLatin1(c.usuario);
        prompts.clear();
        prompts.answer(Answer::Yes);
        QTimer obs;
        const auto vistos = mostra("11144477735", QString::fromLatin1(c.acesso), [&](TForm_RestrPOP* w) {
            w->qryRestric->locate("Numero", numero);
            // Armed before the click, because the click blocks while the remark dialog is open. In
            // a refused case that dialog does not open, and the type check in quandoAberto turns a
            // late firing into nothing.
            quandoAberto<ui_common::TForm_ObsGer>(obs, [](ui_common::TForm_ObsGer* d) {
                d->Obs->setPlainText("resolvido");
                d->btnOK->click();
            });
            w->BtnDesativar->click();
            // The list is read again: a deactivated note leaves it.
            EXPECT_EQ(numeros(w).contains(numero), !c.pode) << c.desativar << " " << c.usuario;
        });
        ASSERT_TRUE(vistos.has_value());
        EXPECT_EQ(scalar("SELECT Valida FROM Rirod_Restric WHERE Numero = :n", {{"n", numero}}).toInt(), c.pode ? 0 : 1)
            << c.desativar << " " << c.usuario;
        EXPECT_EQ(prompts.texts().contains(
                      "Usuário não tem permissão para desativar. Peça ao responsavel por esta que a desative."),
                  !c.pode)
            << c.desativar << " " << c.usuario;
        if (c.pode) {
            const QString texto = scalar("SELECT TExto FROM Rirod_Restric WHERE Numero = :n", {{"n", numero}}).toString();
            EXPECT_TRUE(texto.startsWith("texto\r\n*** Restricao Desativada em ")) << texto.toStdString();
            EXPECT_TRUE(texto.endsWith(" por " + QString::fromLatin1(c.usuario) + " ***  resolvido")) << texto.toStdString();
        }
        // The cases share one taxpayer number, so the note just used, still valid after a refusal,
        // is retired before the next case lists its own.
        db().exec("UPDATE Rirod_Restric SET Valida = 0");
    }
}

TEST_P(RestrPopTest, CancelledRemarkStillDeactivatesAndNoStops)
{
    nota(1, "11222333", "B", "");
    nota(2, "11222333", "R", "");
    // "No" to the question changes nothing.
    prompts.answer(Answer::No);
    mostra("11222333000181", "", [](TForm_RestrPOP* w) { w->BtnDesativar->click(); });
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Restric WHERE Valida = 1").toInt(), 2);

    prompts.answer(Answer::Yes);
    QTimer obs;
    mostra("11222333000181", "", [&](TForm_RestrPOP* w) {
        // Cancelling the dialog drops the typed remark but not the deactivation. Of the listed
        // notes 1 and 2, the current one, 1, is closed and 2 remains, and the text of note 1 ends
        // with the two spaces after the asterisks.
        quandoAberto<ui_common::TForm_ObsGer>(obs, [](ui_common::TForm_ObsGer* d) {
            d->Obs->setPlainText("não deve ficar");
            d->btnCancelar->click();
        });
        w->BtnDesativar->click();
        // The window stays open on what is left.
        EXPECT_EQ(numeros(w), QList<int>{2});
        EXPECT_EQ(w->DBMemo1->toPlainText(), "texto");
    });
    EXPECT_EQ(scalar("SELECT Valida FROM Rirod_Restric WHERE Numero = 1").toInt(), 0);
    EXPECT_TRUE(scalar("SELECT TExto FROM Rirod_Restric WHERE Numero = 1").toString().endsWith(" por ana ***  "));
}

LAVRIX_INSTANTIATE_DB_TEST(RestrPopTest);

} // namespace
